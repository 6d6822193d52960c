/*
 * Reads the gateway settings from a given file or, with an empty path, from the asset in the
 * build. Both routes end in `parse`, which returns complete settings or throws through `refuse`.
 * Only an absent asset gives `nullopt`; a named file that cannot be read is an error.
 */
#include "core/state/GatewayFile.h"

#include <fmt/printf.h>

#include "core/storage/Table.h"
#include "engine/base/Error.h"
#include "engine/system/File.h"

namespace velkandrum {
namespace {

constexpr std::string_view shippedFile = "gateway.xml";
constexpr std::string_view secureScheme = "https://";

/// `fault` must quote no value: the message goes to the log.
[[noreturn]] void refuse(std::string_view file, std::string_view fault) {
    throw engine::Error(fmt::sprintf("The gateway settings in %s cannot be used: %s", file, fault));
}

GatewaySettings parse(std::string_view text, std::string_view file) {
    const std::optional<Table> table = Table::parse(text);
    if (!table || table->empty()) refuse(file, "they are not XML of the form <at><a .../></at>");

    // The check above guarantees a first record. Further records are ignored.
    const pugi::xml_node record = *table->records().begin();
    // A missing attribute and an empty one are treated alike, since pugixml gives an empty string
    // for an attribute that is not there.
    const auto required = [&](const char* name) {
        std::string value = record.attribute(name).value();
        if (value.empty()) refuse(file, fmt::sprintf("%s is missing", name));
        return value;
    };
    // The fields are initialised from top to bottom, so the first missing attribute is the one
    // that the error names.
    GatewaySettings settings{.url = required("url"),
                             .merchantId = required("merchant_id"),
                             .merchantAccount = required("merchant_account"),
                             .merchantPassword = required("merchant_password"),
                             .clientFullName = required("client_fullname"),
                             .clientEmail = required("client_email"),
                             .clientMobile = required("client_mobile"),
                             .caFile = record.attribute("ca_file").value()};

    // The bare scheme passes the prefix test but names no host, hence the second comparison.
    if (!settings.url.starts_with(secureScheme) || settings.url == secureScheme) refuse(file, "url is not https");
    // With an error code `exists` does not throw, and a path that cannot be examined counts as
    // absent.
    if (std::error_code unread; !settings.caFile.empty() && !std::filesystem::exists(settings.caFile, unread)) {
        refuse(file, "ca_file names no file");
    }
    return settings;
}

}  // namespace

std::optional<GatewaySettings> readGatewaySettings(const std::filesystem::path& file, const engine::Assets& assets) {
    if (file.empty()) {
        const std::optional<std::string> text = assets.tryRead(shippedFile);
        return text ? std::optional(parse(*text, shippedFile)) : std::nullopt;
    }
    try {
        return parse(engine::File::open(file).readAll(), file.string());
    } catch (const std::system_error& failure) {
        refuse(file.string(), failure.code().message());
    }
}

}  // namespace velkandrum

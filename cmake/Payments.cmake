# What a publisher decides: the gift codes, and the account at the card-charging gateway.

set(VELKANDRUM_GIFT_CODE_1 HARVESTS CACHE STRING "A gift code: eight capital letters")
set(VELKANDRUM_GIFT_CODE_2 GOODLUCK CACHE STRING "The gift code that is filled in from level 10 on")
set(VELKANDRUM_GATEWAY "" CACHE FILEPATH "The gateway settings to ship (see gateway.example.xml); empty for none")

string(REPEAT "[A-Z]" 8 eight_capitals)
foreach(code VELKANDRUM_GIFT_CODE_1 VELKANDRUM_GIFT_CODE_2)
    if(NOT ${code} MATCHES "^${eight_capitals}$")
        message(FATAL_ERROR "${code} must be eight capital letters")
    endif()
endforeach()
configure_file(Classes/payments/GiftCodes.h.in generated/payments/GiftCodes.h @ONLY)
target_include_directories(payments PUBLIC ${PROJECT_BINARY_DIR}/generated)

# Only this build's assets can hold a gateway, and the baker leaves alone what it has not made.
set(shipped_gateway ${VELKANDRUM_ASSETS}/gateway.xml)
if(VELKANDRUM_GATEWAY)
    file(REAL_PATH ${VELKANDRUM_GATEWAY} gateway BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(NOT EXISTS ${gateway})
        message(FATAL_ERROR "VELKANDRUM_GATEWAY names no file: ${gateway}")
    endif()
    # After a bake, which empties a folder that it has no manifest for.
    add_custom_command(
        OUTPUT ${shipped_gateway}
        COMMAND ${CMAKE_COMMAND} -E copy ${gateway} ${shipped_gateway}
        DEPENDS ${gateway} ${VELKANDRUM_ASSETS_MANIFEST}
        VERBATIM)
    target_sources(assets PRIVATE ${shipped_gateway})
else()
    file(REMOVE ${shipped_gateway})
endif()

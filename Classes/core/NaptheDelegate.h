#pragma once

#include <string_view>

namespace velkandrum {

/// A screen or dialog, as the child dialog that it opened sees it. It is named for the card top-up ("nap the").
class NaptheDelegate {
public:
    /// The tag of the child in its parent.
    static constexpr int childTag = 2000;

    /// The child has done its work, which the two numbers describe. The parent removes it at once.
    virtual void OkNap(int a, int b) = 0;
    /// The child wants a toast shown.
    virtual void OpenMess(std::string_view text) = 0;
    /// The child has closed with no result. The parent removes it and takes input again.
    virtual void CancelNap() = 0;

protected:
    ~NaptheDelegate() = default;
};

}  // namespace velkandrum

#pragma once

#include <string>
#include <string_view>

#include "engine/Forward.h"
#include "engine/scene/Responder.h"

namespace engine {

/// One line of UTF-8 text that the player edits at its end, on a nine-slice background. It is anchored at its centre.
/// A tap starts the editing; return, the back key or a touch elsewhere ends it.
class TextBox : public Responder {
public:
    TextBox(Size size, std::string_view backgroundFrame);
    ~TextBox() override;

    /// The asset "fonts/<name>.ttf", read when first drawn. The default is "arial" at 18.
    void setFont(std::string_view name, float size);

    const std::string& text() const { return typedText; }
    void setText(std::string_view text) { typedText = text; }

    /// Shown faintly while the text is empty.
    const std::string& placeholder() const { return placeholderText; }
    void setPlaceholder(std::string_view text) { placeholderText = text; }

    bool isEnabled() const { return acceptsTouches; }
    /// Switching off ends the editing.
    void setEnabled(bool isEnabled);

    bool isEditing() const;

private:
    Claim touchBegan(const Touch& touch) override;
    void textTyped(std::string_view text) override;
    void editKeyPressed(EditKey key) override;
    void update(float seconds) override { caretSeconds += seconds; }
    void draw(DrawList& list, const Transform& toWindow) override;

    void renderLine(const std::string& text, int pixelSize);

    std::string typedText;
    std::string placeholderText;
    std::string fontName = "arial";
    float fontSize = 18;
    bool acceptsTouches = true;
    float caretSeconds = 0;

    std::unique_ptr<OutlineFont> font;
    std::shared_ptr<Texture> caret;
    /// The picture of `lineText` at `linePixelSize`; null when that shows nothing.
    std::shared_ptr<Texture> line;
    std::string lineText;
    int linePixelSize = 0;
};

}  // namespace engine

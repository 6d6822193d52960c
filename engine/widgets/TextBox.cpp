/*
 * Typed text, the editing state and the drawing meet here without calling one another. Taps and
 * keys change the text and the caret's clock, and each draw reads both again. Whether the box is
 * being edited is not stored; it follows from the stage's focus. The letters are kept as a texture
 * that is rendered again when the shown text or its pixel size changes.
 */
#include "engine/widgets/TextBox.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Utf8.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/OutlineFont.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"
#include "engine/system/Assets.h"

namespace engine {
namespace {

constexpr float padding = 12;
constexpr float caretWidth = 1.5F;
constexpr float caretBlinkSeconds = 1;
constexpr Color textColor{0, 0, 0};
constexpr int placeholderOpacity = 110;
/// Keeps a stray paste from making a picture that no display can hold.
constexpr std::size_t mostBytes = 120;

// The unsigned parameter matters: bytes from 0x80 up, which make up letters outside ASCII in
// UTF-8, would be negative in a signed char and count as control characters.
bool isControl(unsigned char byte) {
    return byte < ' ' || byte == '\x7F';
}

}  // namespace

TextBox::TextBox(Size size, std::string_view backgroundFrame) : caret(std::make_shared<Texture>(Image(1, 1))) {
    setContentSize(size);
    setAnchor({0.5, 0.5});
    setUpdating(true);
    addChild(create<NineSliceSprite>(backgroundFrame, size), -1).setPosition(size.center());
}

TextBox::~TextBox() = default;

// No drawn line has a pixel size of 0, so that value forces `renderLine` to render again even if
// the text is the same.
void TextBox::setFont(std::string_view name, float size) {
    fontName = name;
    fontSize = size;
    font.reset();
    linePixelSize = 0;
}

void TextBox::setEnabled(bool isEnabled) {
    acceptsTouches = isEnabled;
    if (!isEnabled) releaseInput();
}

bool TextBox::isEditing() const {
    return isInScene() && currentStage()->focus() == this;
}

Responder::Claim TextBox::touchBegan(const Touch& touch) {
    if (!acceptsTouches || !containsWindowPoint(touch.location)) return Claim::Ignore;
    currentStage()->setFocus(this);
    caretSeconds = 0;
    return Claim::Take;
}

void TextBox::textTyped(std::string_view text) {
    std::ranges::remove_copy_if(text, std::back_inserter(typedText), isControl);
    // The limit counts bytes, so accented text reaches it with fewer letters than plain ASCII.
    typedText.resize(utf8::cut(typedText, mostBytes).size());
    caretSeconds = 0;
}

void TextBox::editKeyPressed(EditKey key) {
    // Any other key deletes the last character.
    if (key == EditKey::Return) return releaseInput();
    utf8::dropLast(typedText);
    caretSeconds = 0;
}

void TextBox::renderLine(const std::string& text, int pixelSize) {
    if (text == lineText && pixelSize == linePixelSize) return;
    lineText = text;
    linePixelSize = pixelSize;
    if (!font) font = std::make_unique<OutlineFont>(resources().assets, fontName);
    Image image = font->render(text, pixelSize);
    line = image.pixels.empty() ? nullptr : std::make_shared<Texture>(std::move(image));
}

/// Works in whole window pixels, which keeps the letters sharp at any scale.
void TextBox::draw(DrawList& list, const Transform& toWindow) {
    const float scale = toWindow.yAxis.length();
    const float pixelSize = std::round(fontSize * scale);
    if (pixelSize < 1) return;
    const bool isEmpty = typedText.empty();
    renderLine(isEmpty ? placeholderText : typedText, static_cast<int>(pixelSize));

    const Rect room = toWindow.bounds({{padding, 0}, {contentSize().width - 2 * padding, contentSize().height}});
    const auto drawAt = [&](Texture& texture, float left, Size size, int opacity) {
        const Vec2 corner{std::round(left), std::round(room.center().y - size.height / 2)};
        list.add(texture, {}, {corner, size}, {}, {textColor, static_cast<std::uint8_t>(opacity)});
    };
    // The placeholder counts as no width, which puts the caret in front of it.
    const float typedWidth = line && !isEmpty ? line->pixelSize().width : 0;
    // While editing, a long text is pushed left so that its end stays in view. With room from 0 to
    // 100 and a text 130 wide, it starts at -30 and the clip hides its beginning. Otherwise the
    // beginning shows.
    const float left = isEditing() ? std::min(room.left(), room.right() - typedWidth) : room.left();
    if (line) {
        list.pushClip(room);
        drawAt(*line, left, line->pixelSize(), isEmpty ? opacity() * placeholderOpacity / 255 : opacity());
        list.popClip();
    }
    // The caret shows in the first half of each second, so resetting `caretSeconds` makes it
    // visible at once. It is drawn outside the clip because after a long text it stands just past
    // the room's right edge.
    if (isEditing() && std::fmod(caretSeconds, caretBlinkSeconds) < caretBlinkSeconds / 2) {
        drawAt(*caret, left + typedWidth, {std::ceil(caretWidth * scale), pixelSize}, opacity());
    }
}

}  // namespace engine

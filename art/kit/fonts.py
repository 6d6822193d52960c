"""The game's fonts."""

from baker.font import BitmapFont

BITMAP_FONTS = [
    BitmapFont("font_inapp_button.fnt", size=20, line_height=24, baseline=18.5, outline=1.9, spacing=0.6),
    BitmapFont("fnt_font_white_33.fnt", size=30, line_height=33, baseline=27, outline=2.8, spacing=1),
]

# The text boxes ask for their outline font by this name.
TEXT_BOX_FONT = "fonts/arial.ttf"
# The typeface's copyright notice and licence, which come with it.
TYPEFACE_NOTICE = "fonts/OFL.txt"

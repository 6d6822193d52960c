"""The sprite sheets, and the texture that each lies on."""

from baker.registry import Page, Sheet

COMMON_PAGE = Page("textures/common.png")
PANEL_PAGE = Page("textures/panels.png")
ADVENTURE_PAGE = Page("textures/adventure.png", on_demand=True)

STUDIO = Sheet("logo/logo.plist", Page("textures/studio.png"))
TITLE = Sheet("component/main.plist", Page("textures/title.png"))

LARGE_PANELS = Sheet("component/form.plist", PANEL_PAGE)
SMALL_PANELS = Sheet("component/form2.plist", PANEL_PAGE)
WIDGETS = Sheet("component/component.plist", COMMON_PAGE)

TOP_BAR = Sheet("player/infoass.plist", COMMON_PAGE)
GOODS = Sheet("player/heroass.plist", COMMON_PAGE)
ITEMS = Sheet("player/itemass.plist", COMMON_PAGE)
BADGES = Sheet("player/rankass.plist", COMMON_PAGE)
VIP = Sheet("player/vipass.plist", COMMON_PAGE)
PAYMENTS = Sheet("player/naptheass.plist", COMMON_PAGE)

BUILDINGS = Sheet("player/npcass.plist", COMMON_PAGE)
DECORATIONS = Sheet("player/npcass2.plist", COMMON_PAGE)
PLOTS = Sheet("player/npcass3.plist", COMMON_PAGE)
GROUND = [Sheet(f"map/mapplay{n}.plist", Page(f"textures/ground{n}.jpg")) for n in range(1, 5)]

ADVENTURE = Sheet("player/hpass.plist", ADVENTURE_PAGE)
LEVEL = Sheet("player/skillass.plist", ADVENTURE_PAGE)

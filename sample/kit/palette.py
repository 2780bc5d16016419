"""The one palette: dark lacquer, gold fittings, cinnabar and jade."""

from assets.draw.paint import vertical

INK = "#1a1210"
NIGHT = "#0d171d"
LACQUER = "#1b3038"
TEAL = "#2c5a62"
GOLD = "#f0c35a"
BRONZE = "#9a7038"
PAPER = "#f2e4c0"
WOOD = "#8a5630"
STEEL = "#b9c8d6"
GREY = "#77808a"
WHITE = "#fffdf4"

RED = "#c63d2f"
ORANGE = "#ee8a2a"
YELLOW = "#f8dc4c"
GREEN = "#58b545"
JADE = "#2a9478"
CYAN = "#58cfe0"
BLUE = "#3a7fd6"
PURPLE = "#9655cf"
PINK = "#f078a4"

GOLD_LEAF = vertical("#fff2b8", (0.45, "#e9bb55"), (0.55, "#c8923a"), "#e2b45c")
BRONZE_LEAF = vertical("#c9a262", "#8a6534", "#6a4a26")

"""The wedding ring's icon."""

from kit import *

Sheet("itemicons", ICON)["item_wedding_ring"] = item_icon("ring", PINK)

"""The shop's atlas "SaviourUI": star frames by star level, the saviours' portraits, the card buttons and the
shop's pack icons. Drawn by make_ui_art.py with the shared painting helpers."""

import math

from make_ui_art import (Atlas, GOLD, GOLD_RIM, GREEN, GREEN_SHADE, button, circle, coin, gem, hex_colour, mix,
                         rounded_box, solid, vertical)

# The saviours of the saviour table, by name: skin, hair and coat colours.
PORTRAITS = {
    "Aldric": ("#F1C9A5", "#6B4226", "#3F6FB5"),
    "Brenna": ("#E8B48C", "#C2502E", "#3E8A4C"),
    "Corvin": ("#C98E66", "#2B2B33", "#8A3B8F"),
}
STAR_LEVELS = range(1, 6)


def star(c, cx, cy, r, colour):
    """A five-pointed star by the angle of each pixel around its centre."""
    def distance(x, y):
        angle = math.atan2(y - cy, x - cx) + math.pi / 2
        sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
        reach = r * (0.45 + 0.55 * abs(sector * 2 - 1) ** 1.6)
        return math.hypot(x - cx, y - cy) - reach
    c.fill((cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2), distance, solid(colour))


def star_frame(c, x, y, size, stars):
    """A rounded frame for a portrait whose rim darkens to gold as the stars rise, with the stars below."""
    cx, cy = x + size / 2, y + size / 2
    rim = mix(hex_colour("#8C8C96"), GOLD_RIM, (stars - 1) / 4)
    c.fill((x, y, x + size, y + size), rounded_box(cx, cy, size / 2 - 2, size / 2 - 2, 22), solid(rim))
    c.fill((x, y, x + size, y + size), rounded_box(cx, cy, size / 2 - 10, size / 2 - 10, 16),
           vertical(hex_colour("#4B4466"), hex_colour("#2A2540"), y, y + size))
    spacing = 22
    first = cx - spacing * (stars - 1) / 2
    for i in range(stars):
        star(c, first + i * spacing, y + size - 14, 10, GOLD)


def portrait(c, x, y, size, skin, hair, coat):
    cx = x + size / 2
    skin, hair, coat = hex_colour(skin), hex_colour(hair), hex_colour(coat)
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.86, size * 0.36, size * 0.2, size * 0.16),
           vertical(mix(coat, (1, 1, 1), 0.2), coat, y + size * 0.66, y + size))
    c.fill((x, y, x + size, y + size), circle(cx, y + size * 0.42, size * 0.25), solid(hair))
    c.fill((x, y, x + size, y + size), circle(cx, y + size * 0.47, size * 0.21), solid(skin))
    c.fill((x, y, x + size, y + size * 0.4), circle(cx, y + size * 0.3, size * 0.2), solid(hair))
    for side in (-1, 1):
        c.fill((x, y, x + size, y + size), circle(cx + side * size * 0.08, y + size * 0.48, size * 0.025),
               solid((0.12, 0.08, 0.06)))


def saviour_ui():
    atlas = Atlas("SaviourUI", 1024, 512)
    for stars in STAR_LEVELS:
        atlas.place("star_bg%d" % stars, 140, 140, lambda c, x, y, w, h, s=stars: star_frame(c, x, y, w, s))
    for name, colours in PORTRAITS.items():
        atlas.place(name, 112, 112, lambda c, x, y, w, h, k=colours: portrait(c, x, y, w, *k))
    atlas.place("yxlb_btn_011", 220, 84, lambda c, x, y, w, h: button(c, x, y, w, h, hex_colour("#F29A38"),
                                                                      hex_colour("#B25A17")))
    atlas.place("yxlb_btn_012", 220, 84, lambda c, x, y, w, h: button(c, x, y, w, h, GREEN, GREEN_SHADE))
    atlas.place("yxlb_btn_013", 220, 84, lambda c, x, y, w, h: button(c, x, y, w, h, hex_colour("#9A9AA6"),
                                                                      hex_colour("#5E5E6A")))
    atlas.place("shop_icon_gold", 120, 120, lambda c, x, y, w, h: coin(c, x, y, w, GOLD_RIM, GOLD,
                                                                       hex_colour("#FFE9A6")))
    atlas.place("shop_icon_stone", 120, 120, lambda c, x, y, w, h: gem(c, x, y, w, hex_colour("#3EC7E0")))
    atlas.place("shop_icon_saviour", 120, 120, lambda c, x, y, w, h: star_frame(c, x, y, w, 3))
    atlas.write("content/packages/UIAtlas")

#!/usr/bin/env python3
"""Draws the UI art of the game (panels, buttons, icons) into sprite atlases under content/.

Run from the repository root: python3 tools/uiart/make_ui_art.py. The output is deterministic, so the PNGs
and atlas tables it writes are kept in the repository and only drawn again when this file changes.
"""

import json
import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


class Canvas:
    """Straight-alpha RGBA floats; shapes are painted over with coverage from signed distances."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, colour, alpha):
        if alpha <= 0.0:
            return
        p = self.px[y * self.width + x]
        out_a = alpha + p[3] * (1.0 - alpha)
        if out_a <= 0.0:
            return
        for i in range(3):
            p[i] = (colour[i] * alpha + p[i] * p[3] * (1.0 - alpha)) / out_a
        p[3] = out_a

    def fill(self, box, distance, paint, soft=1.0):
        """Paints every pixel of box whose signed distance is below 0, anti-aliased over `soft` pixels."""
        x0, y0, x1, y1 = (int(v) for v in box)
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                cx, cy = x + 0.5, y + 0.5
                d = distance(cx, cy)
                coverage = clamp(0.5 - d / soft)
                if coverage > 0.0:
                    colour, alpha = paint(cx, cy)
                    self.blend(x, y, colour, alpha * coverage)

    def png(self):
        rows = []
        for y in range(self.height):
            row = bytearray([0])
            for x in range(self.width):
                r, g, b, a = self.px[y * self.width + x]
                row += bytes((round(clamp(r) * 255), round(clamp(g) * 255), round(clamp(b) * 255),
                              round(clamp(a) * 255)))
            rows.append(bytes(row))
        raw = zlib.compress(b"".join(rows), 9)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


def rounded_box(cx, cy, half_w, half_h, radius):
    def distance(x, y):
        qx = abs(x - cx) - (half_w - radius)
        qy = abs(y - cy) - (half_h - radius)
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return distance


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def solid(colour, alpha=1.0):
    return lambda x, y: (colour, alpha)


def vertical(top, bottom, y0, y1, alpha=1.0):
    return lambda x, y: (mix(top, bottom, clamp((y - y0) / max(1.0, y1 - y0))), alpha)


def panel(c, x, y, w, h, radius, top, bottom, rim, shadow=10):
    """A raised card: a soft shadow, a rim, a gradient face and a thin highlight along the top."""
    cx, cy = x + w / 2, y + h / 2
    c.fill((x, y, x + w, y + h + shadow), rounded_box(cx, cy + shadow * 0.6, w / 2 - 4, h / 2 - 2, radius),
           solid((0.15, 0.08, 0.02), 0.35), soft=8.0)
    c.fill((x, y, x + w, y + h), rounded_box(cx, cy, w / 2 - 4, h / 2 - 4, radius), solid(rim))
    c.fill((x, y, x + w, y + h), rounded_box(cx, cy, w / 2 - 10, h / 2 - 10, radius - 6),
           vertical(top, bottom, y, y + h))
    c.fill((x, y, x + w, y + h // 3), rounded_box(cx, y + 22, w / 2 - 22, 5, 5), solid((1, 1, 1), 0.35))


def button(c, x, y, w, h, face, shade):
    """A pill with a darker lip under it and a gloss over its upper half."""
    cx, cy, r = x + w / 2, y + h / 2, h / 2 - 4
    c.fill((x, y, x + w, y + h), rounded_box(cx, cy + 3, w / 2 - 3, h / 2 - 5, r - 2), solid((0.1, 0.05, 0.0), 0.3),
           soft=3.0)
    c.fill((x, y, x + w, y + h), rounded_box(cx, cy + 2, w / 2 - 4, h / 2 - 6, r - 2), solid(shade))
    c.fill((x, y, x + w, y + h), rounded_box(cx, cy - 3, w / 2 - 4, h / 2 - 9, r - 5),
           vertical(mix(face, (1, 1, 1), 0.25), face, y, y + h))
    c.fill((x, y, x + w, y + h // 2), rounded_box(cx, y + h * 0.3, w / 2 - 22, h * 0.12, h * 0.12),
           solid((1, 1, 1), 0.35))


def coin(c, x, y, size, rim, face, mark):
    cx, cy, r = x + size / 2, y + size / 2, size / 2 - 6
    c.fill((x, y, x + size, y + size), circle(cx, cy + 3, r), solid((0.1, 0.05, 0), 0.3), soft=3.0)
    c.fill((x, y, x + size, y + size), circle(cx, cy, r), solid(rim))
    c.fill((x, y, x + size, y + size), circle(cx, cy - 1, r - 6), vertical(mix(face, (1, 1, 1), 0.3), face, y, y + size))
    c.fill((x, y, x + size, y + size), circle(cx, cy, r * 0.45), solid(mark, 0.85))


def gem(c, x, y, size, face):
    cx, cy, s = x + size / 2, y + size / 2, size / 2 - 10

    def diamond(px, py):
        return (abs(px - cx) + abs(py - cy) * 0.8 - s) / 1.28

    c.fill((x, y, x + size, y + size), diamond, vertical(mix(face, (1, 1, 1), 0.45), face, y, y + size))
    c.fill((x, y, x + size, y + size // 2), lambda px, py: max(diamond(px, py), py - cy),
           solid((1, 1, 1), 0.25))


def cross(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2
    coin(c, x, y, size, hex_colour("#9B2C1F"), hex_colour("#E2483A"), hex_colour("#E2483A"))

    def bar(angle):
        ca, sa = math.cos(angle), math.sin(angle)

        def distance(px, py):
            u = (px - cx) * ca + (py - cy) * sa
            v = -(px - cx) * sa + (py - cy) * ca
            return rounded_box(0, 0, size * 0.26, size * 0.07, size * 0.06)(u, v)
        return distance

    for angle in (math.pi / 4, -math.pi / 4):
        c.fill((x, y, x + size, y + size), bar(angle), solid((1, 1, 1)))


def spinner(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2
    for i in range(8):
        angle = -math.pi / 2 + i * math.pi / 4
        dx, dy = math.cos(angle) * size * 0.36, math.sin(angle) * size * 0.36
        c.fill((x, y, x + size, y + size), circle(cx + dx, cy + dy, size * (0.06 + 0.006 * i)),
               solid((1, 1, 1), 0.25 + 0.75 * i / 7))


def arrow_icon(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2
    coin(c, x, y, size, hex_colour("#3D6B2A"), hex_colour("#7CC150"), hex_colour("#7CC150"))
    shaft = rounded_box(0, 0, size * 0.3, size * 0.05, size * 0.04)
    ca = sa = math.sqrt(0.5)

    def rotated(d):
        return lambda px, py: d((px - cx) * ca + (py - cy) * sa, -(px - cx) * sa + (py - cy) * ca)

    c.fill((x, y, x + size, y + size), rotated(shaft), solid(hex_colour("#FFF3D6")))
    head = lambda u, v: max(abs(v) * 1.4 + (u - size * 0.34), -(u - size * 0.12))
    c.fill((x, y, x + size, y + size), rotated(head), solid(hex_colour("#FFF3D6")))


def bomb_icon(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2 + 6
    c.fill((x, y, x + size, y + size), circle(cx, cy, size * 0.32), vertical((0.35, 0.35, 0.42), (0.12, 0.12, 0.16), y, y + size))
    c.fill((x, y, x + size, y + size), circle(cx - size * 0.1, cy - size * 0.1, size * 0.08), solid((1, 1, 1), 0.5))
    c.fill((x, y, x + size, y + size), rounded_box(cx + size * 0.18, cy - size * 0.33, size * 0.06, size * 0.08, 3),
           solid((0.55, 0.45, 0.3)))
    c.fill((x, y, x + size, y + size), circle(cx + size * 0.24, cy - size * 0.42, size * 0.07), solid(hex_colour("#FFB21E")))


def shield_icon(c, x, y, size):
    cx = x + size / 2
    top, bottom = y + size * 0.14, y + size * 0.88

    def shape(px, py):
        half = size * 0.36 * (1.0 - clamp((py - (top + size * 0.35)) / (bottom - top - size * 0.35)) * 0.95)
        return max(abs(px - cx) - half, top - py, py - bottom)

    c.fill((x, y, x + size, y + size), shape, vertical(hex_colour("#7FB2F0"), hex_colour("#2F5E9E"), top, bottom))
    c.fill((x, y, x + size, y + size), lambda px, py: shape(px, py) + 8, vertical(hex_colour("#A9CCF7"), hex_colour("#3E74BD"), top, bottom))


class Atlas:
    """Sprites packed in rows, each with a 2-pixel gap."""

    def __init__(self, name, width, height):
        self.name = name
        self.canvas = Canvas(width, height)
        self.sprites = []
        self.x = self.y = self.row = 0

    def place(self, name, w, h, draw):
        if self.x + w > self.canvas.width:
            self.x, self.y, self.row = 0, self.y + self.row + 2, 0
        draw(self.canvas, self.x, self.y, w, h)
        self.sprites.append({"name": name, "rect": [self.x, self.y, w, h], "pivot": [0.5, 0.5]})
        self.x += w + 2
        self.row = max(self.row, h)

    def write(self, folder):
        folder = os.path.join(ROOT, folder)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, self.name + ".png"), "wb") as out:
            out.write(self.canvas.png())
        table = {"texture": self.name + ".png", "sprites": self.sprites}
        with open(os.path.join(folder, self.name + ".spriteatlas"), "w") as out:
            json.dump(table, out, indent=2)
            out.write("\n")


CREAM_TOP, CREAM_BOTTOM, WOOD = hex_colour("#FFF8E7"), hex_colour("#F6E2B8"), hex_colour("#B9783F")
GREEN, GREEN_SHADE = hex_colour("#5CC146"), hex_colour("#2F7D2A")
RED, RED_SHADE = hex_colour("#F0684E"), hex_colour("#A3352A")
BLUE, BLUE_SHADE = hex_colour("#4AA3F0"), hex_colour("#2460A8")
GOLD, GOLD_RIM = hex_colour("#FFC93C"), hex_colour("#C4841C")


def confirm_skin():
    atlas = Atlas("ConfirmSkin", 1024, 1024)
    atlas.place("Panel", 620, 460, lambda c, x, y, w, h: panel(c, x, y, w, h - 10, 40, CREAM_TOP, CREAM_BOTTOM, WOOD))
    atlas.place("ButtonGreen", 232, 100, lambda c, x, y, w, h: button(c, x, y, w, h, GREEN, GREEN_SHADE))
    atlas.place("ButtonRed", 232, 100, lambda c, x, y, w, h: button(c, x, y, w, h, RED, RED_SHADE))
    atlas.place("ButtonBlue", 300, 100, lambda c, x, y, w, h: button(c, x, y, w, h, BLUE, BLUE_SHADE))
    atlas.place("Ribbon", 380, 84, lambda c, x, y, w, h: button(c, x, y, w, h, hex_colour("#F29A38"), hex_colour("#B25A17")))
    atlas.place("Badge", 104, 104, lambda c, x, y, w, h: coin(c, x, y, w, GOLD_RIM, GOLD, (1, 0.97, 0.85)))
    atlas.place("Spinner", 128, 128, lambda c, x, y, w, h: spinner(c, x, y, w))
    atlas.place("Card", 240, 220, lambda c, x, y, w, h: panel(c, x, y, w, h - 10, 36, hex_colour("#3B3552"),
                                                            hex_colour("#2A2540"), hex_colour("#1B1730")))
    atlas.write("content/builtin/UI")


def publick_icon():
    atlas = Atlas("PublickIcon", 512, 128)
    atlas.place("Default", 96, 96, lambda c, x, y, w, h: gem(c, x, y, w, hex_colour("#B07CE8")))
    atlas.place("Gold", 96, 96, lambda c, x, y, w, h: coin(c, x, y, w, GOLD_RIM, GOLD, hex_colour("#FFE9A6")))
    atlas.place("Stone", 96, 96, lambda c, x, y, w, h: gem(c, x, y, w, hex_colour("#3EC7E0")))
    atlas.place("Close", 96, 96, lambda c, x, y, w, h: cross(c, x, y, w))
    atlas.write("content/packages/UIAtlas")


def publick_bk():
    atlas = Atlas("PublickBK", 1024, 512)
    atlas.place("Default", 400, 300, lambda c, x, y, w, h: panel(c, x, y, w, h - 10, 32, CREAM_TOP, CREAM_BOTTOM, WOOD))
    atlas.place("Dark", 400, 300, lambda c, x, y, w, h: panel(c, x, y, w, h - 10, 32, hex_colour("#3B3552"),
                                                            hex_colour("#2A2540"), hex_colour("#1B1730")))
    atlas.place("Bar", 320, 48, lambda c, x, y, w, h: button(c, x, y, w, h, hex_colour("#8A6A4A"), hex_colour("#5A4028")))
    atlas.write("content/packages/UIAtlas")


def item_icon():
    atlas = Atlas("ItemIcon", 512, 128)
    atlas.place("Default", 96, 96, lambda c, x, y, w, h: gem(c, x, y, w, hex_colour("#9AA4B0")))
    atlas.place("Arrow", 96, 96, lambda c, x, y, w, h: arrow_icon(c, x, y, w))
    atlas.place("Bomb", 96, 96, lambda c, x, y, w, h: bomb_icon(c, x, y, w))
    atlas.place("Shield", 96, 96, lambda c, x, y, w, h: shield_icon(c, x, y, w))
    atlas.write("content/packages/UIAtlas")


if __name__ == "__main__":
    import game_main_ui
    import game_over_ui
    import game_play_ui
    import saviour_ui_art

    confirm_skin()
    publick_icon()
    publick_bk()
    item_icon()
    game_main_ui.write_all()
    saviour_ui_art.saviour_ui()
    game_over_ui.write_all()
    game_play_ui.write_all()

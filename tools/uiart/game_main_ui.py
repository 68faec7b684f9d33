"""The main screen and the loading screen: their atlases, the loading picture and both layouts.

Called by make_ui_art.py; the layouts are written here too, because the fifteen level-path nodes and the
three upgrade cards are the same piece repeated.
"""

import json
import math
import os

from make_ui_art import (ROOT, Atlas, button, circle, coin, gem, hex_colour, mix, panel, rounded_box, shield_icon,
                         solid, vertical)

FONT = "Font/SIMHEI"
WHITE = [1, 1, 1, 1]
INK = [0.22, 0.13, 0.06, 1]
LEVELS_PER_PAGE = 15
# Video-button rows of content/packages/Data/Config/VideoBtnConfig.json.
VIDEO_IDS = {"ARMY": 5, "GEAR": 6, "CASTLE": 7}


# --- art ---

def node(c, x, y, size, rim, face):
    cx, cy, r = x + size / 2, y + size / 2, size / 2 - 3
    c.fill((x, y, x + size, y + size), circle(cx, cy + 2, r), solid((0.05, 0.03, 0.0), 0.35), soft=2.0)
    c.fill((x, y, x + size, y + size), circle(cx, cy, r), solid(rim))
    c.fill((x, y, x + size, y + size), circle(cx, cy - 1, r - 4), vertical(mix(face, (1, 1, 1), 0.35), face, y, y + size))
    c.fill((x, y, x + size, y + size), circle(cx - r * 0.3, cy - r * 0.35, r * 0.22), solid((1, 1, 1), 0.45))


def chest(c, x, y, size):
    wood, band = hex_colour("#9A5B2B"), hex_colour("#FFC93C")
    cx = x + size / 2
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.62, size * 0.42, size * 0.26, 5), solid(wood))
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.34, size * 0.42, size * 0.16, 8),
           vertical(mix(wood, (1, 1, 1), 0.25), wood, y, y + size * 0.5))
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.5, size * 0.44, size * 0.05, 2), solid(band))
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.56, size * 0.08, size * 0.1, 3), solid(band))


def tower(c, x, y, size, stone, roof):
    cx = x + size / 2
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.62, size * 0.26, size * 0.3, 3),
           vertical(mix(stone, (1, 1, 1), 0.2), stone, y, y + size))
    for i in (-1, 0, 1):
        c.fill((x, y, x + size, y + size), rounded_box(cx + i * size * 0.17, y + size * 0.3, size * 0.07, size * 0.06, 2),
               solid(stone))

    def flag(px, py):
        return max(abs(py - (y + size * 0.12)) - (size * 0.1 - (px - cx) * 0.4), cx - px, px - (cx + size * 0.24))

    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.16, 2, size * 0.12, 1), solid(INK[:3]))
    c.fill((x, y, x + size, y + size), flag, solid(roof))
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.72, size * 0.08, size * 0.12, 6), solid((0.2, 0.12, 0.05)))


def bow(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2
    wood, string = hex_colour("#8B5A2B"), hex_colour("#FFF3D6")

    def limb(px, py):
        return abs(math.hypot(px - (cx - size * 0.35), py - cy) - size * 0.5) - size * 0.05

    c.fill((x, y, x + size, y + size), lambda px, py: max(limb(px, py), (cx - size * 0.12) - px), solid(wood))
    c.fill((x, y, x + size, y + size), rounded_box(cx - size * 0.1, cy, 1.5, size * 0.36, 1), solid(string))


def cog(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2

    def shape(px, py):
        angle = math.atan2(py - cy, px - cx)
        teeth = size * 0.34 + size * 0.06 * (1 if math.cos(angle * 8) > 0 else -1)
        return math.hypot(px - cx, py - cy) - teeth

    c.fill((x, y, x + size, y + size), shape, vertical(hex_colour("#E9EEF5"), hex_colour("#9AA8BA"), y, y + size))
    c.fill((x, y, x + size, y + size), circle(cx, cy, size * 0.13), solid(hex_colour("#56657A")))


def bag(c, x, y, size):
    cx = x + size / 2
    c.fill((x, y, x + size, y + size), lambda px, py: abs(math.hypot(px - cx, py - (y + size * 0.36)) - size * 0.16) - 3,
           solid(hex_colour("#7A4A20")))
    c.fill((x, y, x + size, y + size), rounded_box(cx, y + size * 0.64, size * 0.34, size * 0.26, 10),
           vertical(hex_colour("#F7B548"), hex_colour("#D0741E"), y + size * 0.38, y + size * 0.9))
    coin(c, x + size * 0.3, y + size * 0.44, size * 0.4, hex_colour("#C4841C"), hex_colour("#FFC93C"), hex_colour("#FFE9A6"))


def video_mark(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2
    c.fill((x, y, x + size, y + size), circle(cx, cy, size / 2 - 2), solid((1, 1, 1)))

    def triangle(px, py):
        return max(abs(py - cy) * 1.15 + (px - (cx + size * 0.22)), (cx - size * 0.14) - px)

    c.fill((x, y, x + size, y + size), triangle, solid(hex_colour("#2460A8")))


def bar(c, x, y, w, h, alpha=0.55):
    c.fill((x, y, x + w, y + h), rounded_box(x + w / 2, y + h / 2, w / 2 - 1, h / 2 - 1, h / 2 - 1),
           solid((0.08, 0.05, 0.12), alpha))


def game_main_ui_atlas():
    green, green_shade = hex_colour("#5CC146"), hex_colour("#2F7D2A")
    grey, grey_shade = hex_colour("#9AA0A8"), hex_colour("#5E636B")
    blue, blue_shade = hex_colour("#4AA3F0"), hex_colour("#2460A8")
    atlas = Atlas("GameMainUI", 1024, 512)
    atlas.place("zyzl_lv", 40, 40, lambda c, x, y, w, h: node(c, x, y, w, hex_colour("#2F7D2A"), hex_colour("#6BD35A")))
    atlas.place("zyzl_hong", 52, 52, lambda c, x, y, w, h: node(c, x, y, w, hex_colour("#8E1F1A"), hex_colour("#F0473B")))
    atlas.place("zyzl_hui", 40, 40, lambda c, x, y, w, h: node(c, x, y, w, hex_colour("#5E636B"), hex_colour("#B8BDC4")))
    atlas.place("zdjm_icon_006", 48, 48, lambda c, x, y, w, h: chest(c, x, y, w))
    atlas.place("zdjm_icon_005", 48, 48, lambda c, x, y, w, h: shield_icon(c, x, y, w))
    atlas.place("Coin", 56, 56, lambda c, x, y, w, h: coin(c, x, y, w, hex_colour("#C4841C"), hex_colour("#FFC93C"),
                                                          hex_colour("#FFE9A6")))
    atlas.place("Gem", 56, 56, lambda c, x, y, w, h: gem(c, x, y, w, hex_colour("#3EC7E0")))
    atlas.place("VideoMark", 44, 44, lambda c, x, y, w, h: video_mark(c, x, y, w))
    atlas.place("Cog", 72, 72, lambda c, x, y, w, h: cog(c, x, y, w))
    atlas.place("Bag", 72, 72, lambda c, x, y, w, h: bag(c, x, y, w))
    atlas.place("IconArmy", 80, 80, lambda c, x, y, w, h: bow(c, x, y, w))
    atlas.place("IconGear", 80, 80, lambda c, x, y, w, h: shield_icon(c, x, y, w))
    atlas.place("IconCastle", 80, 80, lambda c, x, y, w, h: tower(c, x, y, w, hex_colour("#8D96A3"), hex_colour("#E2483A")))
    atlas.place("Bar", 240, 60, lambda c, x, y, w, h: bar(c, x, y, w, h))
    atlas.place("Plate", 150, 40, lambda c, x, y, w, h: bar(c, x, y, w, h, 0.45))
    atlas.place("PathLine", 640, 14, lambda c, x, y, w, h: bar(c, x, y, w, h, 0.5))
    atlas.place("Round", 100, 100, lambda c, x, y, w, h: coin(c, x, y, w, hex_colour("#1B1730"), hex_colour("#4B4470"),
                                                             hex_colour("#4B4470")))
    atlas.place("Play", 320, 124, lambda c, x, y, w, h: button(c, x, y, w, h, hex_colour("#F29A38"), hex_colour("#B25A17")))
    atlas.place("CardGreen", 200, 236, lambda c, x, y, w, h: panel(c, x, y, w, h - 8, 28, mix(green, (1, 1, 1), 0.2),
                                                                  green, green_shade, shadow=8))
    atlas.place("CardGrey", 200, 236, lambda c, x, y, w, h: panel(c, x, y, w, h - 8, 28, mix(grey, (1, 1, 1), 0.2),
                                                                 grey, grey_shade, shadow=8))
    atlas.place("CardBlue", 200, 236, lambda c, x, y, w, h: panel(c, x, y, w, h - 8, 28, mix(blue, (1, 1, 1), 0.2),
                                                                 blue, blue_shade, shadow=8))
    atlas.write("content/packages/UIAtlas")


def loading_picture(c, w, h):
    sky_top, sky_bottom = hex_colour("#3E8FE0"), hex_colour("#BFE6FF")
    c.fill((0, 0, w, h), lambda px, py: -1.0, vertical(sky_top, sky_bottom, 0, h * 0.7))
    c.fill((0, 0, w, h), circle(w * 0.78, h * 0.16, w * 0.09), solid(hex_colour("#FFE27A")))
    for i, (cy, colour) in enumerate(((0.74, "#7CC150"), (0.8, "#5AA83C"))):
        c.fill((0, int(h * 0.55), w, h), lambda px, py, cy=cy, i=i: h * cy + math.sin(px / w * math.pi * (2 + i)) * h * 0.03 - py,
               solid(hex_colour(colour)))
    # The two fortresses face each other over the field.
    for left, roof in ((w * 0.06, "#2F6FD0"), (w * 0.66, "#E2483A")):
        size = w * 0.28
        tower(c, left, h * 0.78 - size, size, hex_colour("#8D96A3"), hex_colour(roof))
    # An arrow flies between them.
    ca, sa = math.cos(-0.25), math.sin(-0.25)
    cx, cy = w * 0.5, h * 0.6

    def rotated(d):
        return lambda px, py: d((px - cx) * ca + (py - cy) * sa, -(px - cx) * sa + (py - cy) * ca)

    c.fill((0, 0, w, h), rotated(rounded_box(0, 0, w * 0.16, 2.2, 2)), solid(hex_colour("#5A3A1A")))
    c.fill((0, 0, w, h), rotated(lambda u, v: max(abs(v) * 1.4 + (u - w * 0.2), -(u - w * 0.14))), solid(hex_colour("#E9EEF5")))
    c.fill((0, 0, w, h), rotated(lambda u, v: max(abs(v) - 6 + (u + w * 0.16) * 0.5, -(u + w * 0.19))),
           solid(hex_colour("#E2483A")))
    c.fill((0, 0, w, h), rounded_box(w / 2, h * 0.36, w * 0.36, h * 0.05, h * 0.05), solid((0.08, 0.05, 0.12), 0.45))


def loading_art():
    width, height = 270, 480
    atlas = Atlas("GameLoadingUI", width, height)
    atlas.place("loading", width, height, lambda c, x, y, w, h: loading_picture(c, w, h))
    atlas.write("content/packages/UIAtlas")
    folder = os.path.join(ROOT, "content/packages/Textures")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "loading.png"), "wb") as out:
        out.write(atlas.canvas.png())


# --- layouts ---

class Layout:
    """A window's object tree, with the outlets named as they are placed."""

    def __init__(self, name, order):
        self.outlets = []
        self.root = self.node(name, anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))
        self.root["components"] = [
            {"type": "Platform.Canvas", "fields": {"overrideSorting": True, "sortingOrder": order,
                                                  "sortingLayerName": "UIWindow"}},
            {"type": "Platform.GraphicRaycaster"},
        ]
        self.root["children"] = []

    @staticmethod
    def node(name, anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), anchor_max=None, pivot=(0.5, 0.5), components=(),
             active=True):
        tree = {"name": name}
        if not active:
            tree["active"] = False
        tree["transform"] = {"type": "Platform.RectTransform", "fields": {
            "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "anchoredPosition": list(pos),
            "sizeDelta": list(size), "pivot": list(pivot)}}
        tree["components"] = list(components)
        tree["children"] = []
        return tree

    def add(self, parent, path, name, outlet=None, **kwargs):
        """Places a child; with an outlet kind, the child is an outlet of the window under its own name."""
        child = self.node(name, **kwargs)
        parent["children"].append(child)
        child_path = path + "/" + name if path else name
        if outlet:
            self.outlets.append({"Name": name, "ComponentType": outlet, "Object": child_path})
        return child, child_path

    def write(self, resource_path):
        self.root["components"].append({"type": "ui.UIOutlet", "fields": {"OutletInfos": self.outlets}})
        path = os.path.join(ROOT, "content/packages", resource_path + ".template")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            json.dump(self.root, out, indent=1, ensure_ascii=False)
            out.write("\n")


def image(sprite=None, colour=None, raycast=False):
    fields = {}
    if sprite:
        fields["sprite"] = sprite
    if colour:
        fields["color"] = colour
    fields["raycastTarget"] = raycast
    return {"type": "Platform.Image", "fields": fields}


def text(value, size, colour=WHITE, alignment="MiddleCenter", style="Bold", rich=False):
    return {"type": "Platform.Text", "fields": {
        "text": value, "font": FONT, "fontSize": size, "fontStyle": style, "color": colour, "alignment": alignment,
        "supportRichText": rich, "raycastTarget": False}}


def shadow():
    return {"type": "Platform.Shadow", "fields": {"effectColor": [0.1, 0.06, 0.02, 0.5], "effectDistance": [0, -2]}}


def clickable(kind="Platform.Button", video_id=None):
    fields = {"targetGraphic": "."}
    if video_id is not None:
        fields["videoID"] = video_id
    return [{"type": kind, "fields": fields}, {"type": "ui.ButtonScale"}]


def sprite(name):
    return "GameMainUI/" + name


def level_path(layout, top, top_path):
    path, path_at = layout.add(top, top_path, "LevelPath", anchor=(0.5, 1), pos=(0, -250), size=(680, 110))
    layout.add(path, path_at, "Line", pos=(0, -10), size=(640, 14), components=[image(sprite("PathLine"))])
    nodes, nodes_at = layout.add(path, path_at, "Level_Nodes", outlet="RectTransform", size=(680, 110))
    spacing = 44
    for j in range(LEVELS_PER_PAGE):
        x = (j - (LEVELS_PER_PAGE - 1) / 2) * spacing
        node_tree, node_at = layout.add(nodes, nodes_at, "Node_%d" % (j + 1), pos=(x, -10), size=(40, 40),
                                        components=[image(sprite("zyzl_hui"))])
        # The reward icon stands over its node; the screen shows or hides it by the level's reward.
        layout.add(node_tree, node_at, "Reward", pos=(0, 40 if j % 2 == 0 else 34), size=(40, 40),
                   components=[image(sprite("zdjm_icon_006"))])


def upgrade_card(layout, parent, parent_path, name, title, icon, x):
    card, card_at = layout.add(parent, parent_path, name, pos=(x, 0), size=(200, 236))
    faces = (("LevelUP_%s_C" % name, "Button", "CardGreen", clickable(), "_C"),
             ("LevelUP_%s_N" % name, "RectTransform", "CardGrey", [], "_N"),
             ("ADS_%s" % name, "UIVideoBtn", "CardBlue", clickable("sdk.UIVideoBtn", VIDEO_IDS[name]), "_ADS"))
    for face_name, kind, skin, extra, suffix in faces:
        active = suffix != "_ADS"
        if suffix == "_N":
            active = False
        face, face_at = layout.add(card, card_at, face_name, outlet=kind, size=(200, 236), active=active,
                                   components=[image(sprite(skin), raycast=bool(extra))] + extra)
        layout.add(face, face_at, "Title", pos=(0, 86), size=(190, 40), components=[text(title, 30), shadow()])
        layout.add(face, face_at, "Icon", pos=(0, 22), size=(80, 80), components=[image(sprite(icon))])
        layout.add(face, face_at, name + suffix + "_level", outlet="Text", pos=(0, -38), size=(190, 36),
                   components=[text("LV.1", 26), shadow()])
        if suffix == "_ADS":
            layout.add(face, face_at, "Video", pos=(0, -86), size=(44, 44), components=[image(sprite("VideoMark"))])
            continue
        plate, plate_at = layout.add(face, face_at, "Plate", pos=(0, -86), size=(150, 40),
                                     components=[image(sprite("Plate"))])
        layout.add(plate, plate_at, "Coin", pos=(-52, 0), size=(34, 34), components=[image(sprite("Coin"))])
        layout.add(plate, plate_at, name + suffix + "_Cost_Num", outlet="Text", pos=(14, 0), size=(110, 36),
                   components=[text("0", 26)])


def game_main_ui_layout():
    layout = Layout("GameMainUI", 10)
    root = layout.root
    top, top_at = layout.add(root, "", "Top", anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1), size=(0, 420))
    for name, icon, x in (("Gold", "Coin", -170), ("Stone", "Gem", 110)):
        holder, holder_at = layout.add(top, top_at, name, anchor=(0.5, 1), pos=(x, -70), size=(240, 60),
                                       components=[image(sprite("Bar"))])
        layout.add(holder, holder_at, "Icon", pos=(-100, 0), size=(56, 56), components=[image(sprite(icon))])
        layout.add(holder, holder_at, name + "_Num", outlet="Text", pos=(20, 0), size=(170, 50),
                   components=[text("0", 32), shadow()])
    setting, setting_at = layout.add(top, top_at, "GameSetting_Btn", outlet="Button", anchor=(1, 1), pos=(-66, -70),
                                     size=(92, 92), components=[image(sprite("Round"), raycast=True)] + clickable())
    layout.add(setting, setting_at, "Icon", size=(66, 66), components=[image(sprite("Cog"))])
    layout.add(top, top_at, "RemoveADS", outlet="Button", anchor=(0, 1), pos=(66, -170), size=(92, 92),
               components=[image(sprite("Round"), raycast=True)] + clickable())
    layout.add(top, top_at, "Level_Num", outlet="Text", anchor=(0.5, 1), pos=(0, -160), size=(400, 60),
               components=[text("", 44), shadow()])
    level_path(layout, top, top_at)
    layout.add(top, top_at, "self_Power", anchor=(0, 1), pos=(150, -360), size=(260, 48),
               components=[image(sprite("Bar"))])
    power_at = top_at + "/self_Power"
    power = top["children"][-1]
    layout.add(power, power_at, "Label", pos=(-48, 0), size=(150, 40), components=[text("POWER", 24)])
    layout.add(power, power_at, "self_Power_num", outlet="Text", pos=(62, 0), size=(110, 40),
               components=[text("0", 26, [0.55, 0.9, 1, 1])])
    enemy, enemy_at = layout.add(top, top_at, "Enemy", anchor=(1, 1), pos=(-170, -360), size=(320, 48),
                                 components=[image(sprite("Bar"))])
    layout.add(enemy, enemy_at, "enemy_Power", outlet="Text", size=(310, 40), components=[text("", 24, rich=True)])

    bottom, bottom_at = layout.add(root, "", "Bottom", anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0), size=(0, 560))
    start, start_at = layout.add(bottom, bottom_at, "Main_Icon", outlet="Button", anchor=(0.5, 0), pos=(0, 400),
                                 size=(320, 124), components=[image(sprite("Play"), raycast=True)] + clickable())
    layout.add(start, start_at, "Label", pos=(0, 4), size=(300, 80), components=[text("PLAY", 52), shadow()])
    shop, shop_at = layout.add(bottom, bottom_at, "Saviour_Entry_Btn", outlet="Button", anchor=(0, 0), pos=(80, 400),
                               size=(100, 100), components=[image(sprite("Round"), raycast=True)] + clickable())
    layout.add(shop, shop_at, "Icon", size=(72, 72), components=[image(sprite("Bag"))])
    cards, cards_at = layout.add(bottom, bottom_at, "Upgrades", anchor=(0.5, 0), pos=(0, 170), size=(660, 236))
    for name, title, icon, x in (("ARMY", "ARMY", "IconArmy", -220), ("GEAR", "GEAR", "IconGear", 0),
                                 ("CASTLE", "CASTLE", "IconCastle", 220)):
        upgrade_card(layout, cards, cards_at, name, title, icon, x)
    layout.write("UI/MainMenu/GameMainUI")


def game_loading_ui_layout():
    # Over every window, under the confirm dialog and the loading overlay.
    layout = Layout("GameLoadingUI", 700)
    root = layout.root
    layout.add(root, "", "Picture", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0),
               components=[image("GameLoadingUI/loading", raycast=True)])
    layout.add(root, "", "Title", anchor=(0.5, 1), pos=(0, -460), size=(520, 100),
               components=[text("QUELLMOOR", 64), shadow()])
    layout.add(root, "", "Tips", anchor=(0.5, 0), pos=(0, 160), size=(600, 80),
               components=[text("LOADING...", 44), shadow()])
    layout.write("UI/MainMenu/GameLoadingUI")


def write_all():
    game_main_ui_atlas()
    loading_art()
    game_main_ui_layout()
    game_loading_ui_layout()

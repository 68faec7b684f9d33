"""The result screen: its atlas (the saviours' badges, fragment and skill icons, the title's light and star)
and its layout. Called by make_ui_art.py."""

import json
import math
import os

from make_ui_art import (ROOT, Atlas, bomb_icon, circle, coin, gem, hex_colour, mix, panel, rounded_box,
                         shield_icon, solid, vertical)

FONT = "Font/SIMHEI"
WHITE = [1, 1, 1, 1]
INK = [0.3, 0.18, 0.08, 1]
STRETCH = ((0, 0), (1, 1))
CENTRE = ((0.5, 0.5), (0.5, 0.5))
SAVIOUR_COLOURS = {1: "#E8553F", 2: "#3F8FE8", 3: "#8E5AD8"}
# Video-button rows of content/packages/Data/Config/VideoBtnConfig.json.
VIDEO_DOUBLE_GOLD = 2
VIDEO_SAVIOUR = 3
VIDEO_BOX = 8


# --- art ---

def badge(c, x, y, size, colour):
    face = hex_colour(colour)
    cx, cy, r = x + size / 2, y + size / 2, size / 2 - 4
    c.fill((x, y, x + size, y + size), circle(cx, cy + 3, r), solid((0.05, 0.03, 0.0), 0.35), soft=2.0)
    c.fill((x, y, x + size, y + size), circle(cx, cy, r), solid(hex_colour("#FFD35A")))
    c.fill((x, y, x + size, y + size), circle(cx, cy, r - 7), vertical(mix(face, (1, 1, 1), 0.35), face, y, y + size))
    # A helmeted head: the hero the badge stands for.
    c.fill((x, y, x + size, y + size), circle(cx, cy + size * 0.05, size * 0.2), solid(hex_colour("#F2C9A0")))
    c.fill((x, y, x + size, y + size), rounded_box(cx, cy - size * 0.14, size * 0.22, size * 0.08, 6),
           solid(hex_colour("#B8C2CC")))


def shard(c, x, y, size, colour):
    face = hex_colour(colour)

    def diamond(px, py):
        return abs(px - (x + size / 2)) * 1.4 + abs(py - (y + size / 2)) - size * 0.42

    c.fill((x, y, x + size, y + size), diamond, vertical(mix(face, (1, 1, 1), 0.45), face, y, y + size))


def skill(c, x, y, size, colour, number):
    face = hex_colour(colour)
    c.fill((x, y, x + size, y + size), rounded_box(x + size / 2, y + size / 2, size * 0.44, size * 0.44, 12),
           vertical(mix(face, (1, 1, 1), 0.3), face, y, y + size))
    if number == 1:
        bomb_icon(c, x + size * 0.15, y + size * 0.15, size * 0.7)
    elif number == 2:
        shield_icon(c, x + size * 0.15, y + size * 0.15, size * 0.7)
    else:
        gem(c, x + size * 0.2, y + size * 0.2, size * 0.6, hex_colour("#FFE27A"))


def light(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2

    def rays(px, py):
        angle = math.atan2(py - cy, px - cx)
        return abs(math.sin(angle * 6)) * 18 - 9 + max(0.0, math.hypot(px - cx, py - cy) - size * 0.48)

    c.fill((x, y, x + size, y + size), rays, solid(hex_colour("#FFF2A8"), 0.55), soft=4.0)


def star(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2

    def shape(px, py):
        angle = math.atan2(py - cy, px - cx) + math.pi / 2
        radius = size * (0.3 + 0.18 * math.cos(5 * angle))
        return math.hypot(px - cx, py - cy) - radius

    c.fill((x, y, x + size, y + size), shape, vertical(hex_colour("#FFF3A0"), hex_colour("#F5A623"), y, y + size))


def write_atlas():
    atlas = Atlas("GameOverUI", 1024, 512)
    for number, colour in SAVIOUR_COLOURS.items():
        atlas.place("Saviour_B_%d" % number, 128, 128, lambda c, x, y, w, h, colour=colour: badge(c, x, y, w, colour))
        atlas.place("deb_%d" % number, 80, 80, lambda c, x, y, w, h, colour=colour: shard(c, x, y, w, colour))
        atlas.place("skill_%d" % number, 96, 96,
                    lambda c, x, y, w, h, colour=colour, number=number: skill(c, x, y, w, colour, number))
    atlas.place("Light", 256, 256, lambda c, x, y, w, h: light(c, x, y, w))
    atlas.place("Star", 96, 96, lambda c, x, y, w, h: star(c, x, y, w))
    atlas.place("Coin", 64, 64, lambda c, x, y, w, h: coin(c, x, y, w, hex_colour("#C98A12"), hex_colour("#FFD24A"),
                                                           hex_colour("#FFF0A0")))
    atlas.write("content/packages/UIAtlas")


# --- layout ---

def node(name, pos=(0, 0), size=(0, 0), anchors=CENTRE, components=(), children=(), scale=None, active=True):
    fields = {"anchorMin": list(anchors[0]), "anchorMax": list(anchors[1]), "anchoredPosition": list(pos),
              "sizeDelta": list(size), "pivot": [0.5, 0.5]}
    if scale is not None:
        fields["localScale"] = list(scale)
    n = {"name": name, "transform": {"type": "Platform.RectTransform", "fields": fields},
         "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(colour=WHITE, sprite=None, raycast=False, **fields):
    f = {"color": colour}
    if sprite:
        f["sprite"] = "GameOverUI/" + sprite
    if not raycast:
        f["raycastTarget"] = False
    f.update(fields)
    return {"type": "Platform.Image", "fields": f}


def text(value, size, colour=WHITE):
    return {"type": "Platform.Text", "fields": {"text": value, "font": FONT, "fontSize": size, "fontStyle": "Bold",
                                                "color": colour, "alignment": "MiddleCenter",
                                                "raycastTarget": False}}


def label(name, value, size, pos=(0, 0), box=(300, 60), colour=WHITE):
    return node(name, pos, box, components=[text(value, size, colour)])


def button(name, pos, size, colour, caption, video=None, active=True):
    if video is None:
        control = {"type": "Platform.Button", "fields": {"targetGraphic": "."}}
    else:
        control = {"type": "sdk.UIVideoBtn", "fields": {"targetGraphic": ".", "videoID": video}}
    return node(name, pos, size, components=[image(colour, raycast=True), control, {"type": "ui.ButtonScale"}],
                children=[label("Text", caption, 30, box=(size[0] - 10, size[1] - 10))], active=active)


def title(prefix, word, colour, light_scale):
    bg = "Victory_Bg" if prefix == "V" else "Defeat_Bg"
    stars = [] if prefix == "F" else [
        node("star_" + side, (x, 150), (96, 96), components=[image(sprite="Star")], scale=(0, 0, 1))
        for side, x in (("L", -130), ("M", 0), ("R", 130))]
    tree = node(prefix + "_tree", (0, -330), (520, 120), components=[image([0.26, 0.6, 0.3, 1])], scale=(0, 0, 1))
    extra = [] if prefix == "V" else [
        node("F_Gold_Bg", (0, -120), (360, 90), components=[image([0, 0, 0, 0.35])], children=[
            node("Coin", (-100, 0), (64, 64), components=[image(sprite="Coin")]),
            label("F_Coin_Count", "+0", 40, (40, 0), (200, 70))])]
    return node(bg, (0, 260), (720, 700), components=[], scale=(0, 0, 1), active=False, children=[
        node(prefix + "_Light", (0, 120), (420, 420), components=[image(sprite="Light")], scale=(0.5, 0.5, 1)),
        *stars,
        node(prefix + "_Bg", (0, 60), (560, 150), components=[image(colour, raycast=False)], scale=(1, 0, 1),
             children=[node("Defeat" if prefix == "F" else "Victory", anchors=STRETCH,
                            components=[text(word, 64)])]),
        *extra, tree])


def award_part(name, sprite, pos):
    return node(name, pos, (140, 160), active=False, children=[
        node(name + "_icon" if name in ("debris", "skill") else name + "_Icon", (0, 20), (96, 96),
             components=[image(sprite=sprite)]),
        label(name + "_count", "X0", 30, (0, -60), (140, 40), INK)])


def box_award():
    return node("Box_Award", (0, -200), (640, 560), components=[image([0.98, 0.92, 0.78, 1], raycast=True)],
                active=False, children=[
        label("Title", "TREASURE BOX", 40, (0, 220), (600, 70), INK),
        node("Content", (0, 40), (600, 200), children=[
            award_part("Gold", "Coin", (-210, 0)), award_part("Stone", "deb_2", (-70, 0)),
            award_part("debris", "deb_1", (70, 0)), award_part("skill", "skill_1", (210, 0))]),
        button("Box_ADS", (-150, -190), (260, 100), [0.95, 0.6, 0.22, 1], "x2 VIDEO", VIDEO_BOX),
        button("Box_continue", (150, -190), (260, 100), [0.36, 0.76, 0.27, 1], "TAKE")])


def saviour_award():
    return node("Saviour_Award", (0, -200), (640, 560), components=[image([0.98, 0.92, 0.78, 1], raycast=True)],
                active=False, children=[
        label("Title", "NEW SAVIOUR", 40, (0, 220), (600, 70), INK),
        node("Saviour_icon", (0, 50), (200, 200), components=[image(sprite="Saviour_B_1")]),
        button("Saviour_ADS", (-150, -190), (260, 100), [0.95, 0.6, 0.22, 1], "UNLOCK", VIDEO_SAVIOUR),
        button("Saviour_continue", (150, -190), (260, 100), [0.6, 0.6, 0.65, 1], "LATER"),
        button("Saviour_OK", (0, -190), (300, 100), [0.36, 0.76, 0.27, 1], "GET", active=False)])


def progress():
    filled = {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1}
    return node("Progress", (0, -40), (560, 160), children=[
        node("unlock_Box_plane", (-200, 0), (120, 120), components=[image([0.6, 0.4, 0.2, 1])], active=False,
             children=[node("Box_Mask", anchors=STRETCH, components=[image([0.1, 0.08, 0.16, 0.75], **filled)])]),
        node("unlock_Saviour_plane", (-200, 0), (120, 120), components=[image(sprite="Saviour_B_1")], active=False,
             children=[node("Saviour_Mask", anchors=STRETCH,
                            components=[image([0.1, 0.08, 0.16, 0.75], sprite="Saviour_B_1", **filled)])]),
        label("progress_Text", "0%", 44, (90, 0), (300, 80))])


def layout():
    entries = [("Gold_Num", "Text", "Top/Gold/Gold_Num"), ("Stone_Num", "Text", "Top/Stone/Stone_Num"),
               ("Cur_UI", "RectTransform", "Cur_UI"), ("Victory_Bg", "RectTransform", "Victory_Bg"),
               ("V_Bg", "RectTransform", "Victory_Bg/V_Bg"), ("V_Light", "RectTransform", "Victory_Bg/V_Light"),
               ("V_tree", "RectTransform", "Victory_Bg/V_tree"), ("star_L", "RectTransform", "Victory_Bg/star_L"),
               ("star_M", "RectTransform", "Victory_Bg/star_M"), ("star_R", "RectTransform", "Victory_Bg/star_R"),
               ("V_Coin_Count", "Text", "Cur_UI/V_Coin/V_Coin_Count"), ("Defeat_Bg", "RectTransform", "Defeat_Bg"),
               ("F_Bg", "RectTransform", "Defeat_Bg/F_Bg"), ("F_Light", "RectTransform", "Defeat_Bg/F_Light"),
               ("F_tree", "RectTransform", "Defeat_Bg/F_tree"), ("F_Gold_Bg", "RectTransform", "Defeat_Bg/F_Gold_Bg"),
               ("F_Coin_Count", "Text", "Defeat_Bg/F_Gold_Bg/F_Coin_Count"),
               ("Defeat", "RectTransform", "Defeat_Bg/F_Bg/Defeat"), ("continue_btn", "Button", "continue_btn"),
               ("ADS_btn", "UIVideoBtn", "Cur_UI/ADS_btn"), ("ADS_Coin_Count", "Text", "Cur_UI/ADS_btn/ADS_Coin_Count"),
               ("unlock_Box_plane", "RectTransform", "Cur_UI/Progress/unlock_Box_plane"),
               ("Box_Mask", "Image", "Cur_UI/Progress/unlock_Box_plane/Box_Mask"),
               ("unlock_Saviour_plane", "Image", "Cur_UI/Progress/unlock_Saviour_plane"),
               ("Saviour_Mask", "Image", "Cur_UI/Progress/unlock_Saviour_plane/Saviour_Mask"),
               ("progress_Text", "Text", "Cur_UI/Progress/progress_Text"), ("Box_Award", "Image", "Box_Award"),
               ("Box_ADS", "UIVideoBtn", "Box_Award/Box_ADS"), ("Box_continue", "Button", "Box_Award/Box_continue"),
               ("Saviour_Award", "Image", "Saviour_Award"), ("Saviour_ADS", "UIVideoBtn", "Saviour_Award/Saviour_ADS"),
               ("Saviour_continue", "Button", "Saviour_Award/Saviour_continue"),
               ("Saviour_OK", "Button", "Saviour_Award/Saviour_OK"),
               ("Saviour_icon", "Image", "Saviour_Award/Saviour_icon"), ("Content", "RectTransform", "Box_Award/Content"),
               ("Gold", "RectTransform", "Box_Award/Content/Gold"), ("Gold_count", "Text", "Box_Award/Content/Gold/Gold_count"),
               ("Stone", "RectTransform", "Box_Award/Content/Stone"),
               ("Stone_count", "Text", "Box_Award/Content/Stone/Stone_count"),
               ("debris", "RectTransform", "Box_Award/Content/debris"),
               ("debris_count", "Text", "Box_Award/Content/debris/debris_count"),
               ("debris_icon", "Image", "Box_Award/Content/debris/debris_icon"),
               ("skill", "RectTransform", "Box_Award/Content/skill"),
               ("skill_count", "Text", "Box_Award/Content/skill/skill_count"),
               ("skill_icon", "Image", "Box_Award/Content/skill/skill_icon")]
    top = node("Top", (0, -50), (720, 100), ((0.5, 1), (0.5, 1)), children=[
        node("Gold", (-180, 0), (220, 64), components=[image([0, 0, 0, 0.4])], children=[
            node("Icon", (-80, 0), (56, 56), components=[image(sprite="Coin")]),
            label("Gold_Num", "0", 32, (25, 0), (150, 60))]),
        node("Stone", (180, 0), (220, 64), components=[image([0, 0, 0, 0.4])], children=[
            node("Icon", (-80, 0), (56, 56), components=[image(sprite="deb_2")]),
            label("Stone_Num", "0", 32, (25, 0), (150, 60))])])
    cur = node("Cur_UI", (0, -160), (720, 600), children=[
        node("V_Coin", (0, 180), (360, 90), components=[image([0, 0, 0, 0.35])], children=[
            node("Coin", (-100, 0), (64, 64), components=[image(sprite="Coin")]),
            label("V_Coin_Count", "+0", 40, (40, 0), (200, 70))]),
        progress(),
        button("ADS_btn", (0, -200), (320, 110), [0.95, 0.6, 0.22, 1], "", VIDEO_DOUBLE_GOLD, active=False)])
    cur["children"][2]["children"].append(label("ADS_Coin_Count", "0", 28, (0, -30), (280, 40)))
    cur["children"][2]["children"][0]["components"][0]["fields"]["text"] = "x2 VIDEO"
    cur["children"][2]["children"][0]["transform"]["fields"]["anchoredPosition"] = [0, 15]
    root = node("GameOverUI", anchors=STRETCH, components=[
        {"type": "Platform.Canvas", "fields": {"overrideSorting": True, "sortingOrder": 50,
                                               "sortingLayerName": "UIWindow"}},
        {"type": "Platform.GraphicRaycaster"},
        {"type": "ui.UIOutlet", "fields": {"OutletInfos": [{"Name": n, "ComponentType": k, "Object": p}
                                                           for n, k, p in entries]}}],
        children=[node("Shade", anchors=STRETCH, components=[image([0.04, 0.03, 0.1, 0.78], raycast=True)]),
                  top, title("V", "VICTORY", [0.95, 0.62, 0.15, 1], 2),
                  title("F", "DEFEAT", [0.45, 0.45, 0.55, 1], 1), cur, box_award(), saviour_award(),
                  button("continue_btn", (0, -560), (320, 100), [0.36, 0.76, 0.27, 1], "CONTINUE", active=False)])
    folder = os.path.join(ROOT, "content", "packages", "UI", "MainMenu")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "GameOverUI.template"), "w", encoding="utf-8") as out:
        json.dump(root, out, indent=1, ensure_ascii=False)
        out.write("\n")


def write_all():
    write_atlas()
    layout()

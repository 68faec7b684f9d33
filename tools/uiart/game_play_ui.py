"""The battle screen: its atlas "gamePlayUI" (preview dots, skill and bomb icons, the tutorial hand, the boss
banner's parts), its layout and the kill notice template "kill_Tips". Called by make_ui_art.py."""

import json
import math
import os

from make_ui_art import ROOT, Atlas, bomb_icon, circle, hex_colour, mix, rounded_box, solid, vertical
from game_over_ui import CENTRE, INK, STRETCH, SAVIOUR_COLOURS, WHITE, button, label, node, skill, text

ATLAS = "gamePlayUI"
# Preview dots per list: the tutorial preview has 20 points, and every list needs as many dots as the first.
DOTS = 20
# Video-button rows of content/packages/Data/Config/VideoBtnConfig.json.
VIDEO_SKILL = 9
VIDEO_BOMB = 10
BLUE = [0.24, 0.5, 0.95, 1]
RED = [0.9, 0.25, 0.2, 1]
TOP = ((0.5, 1), (0.5, 1))


# --- art ---

def dot(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2
    c.fill((x, y, x + size, y + size), circle(cx, cy, size / 2 - 1), solid((1, 1, 1)))


def hand(c, x, y, size):
    skin, rim = hex_colour("#FFE0C2"), hex_colour("#8A5A3C")
    cx = x + size / 2
    for shape, colour in ((4, rim), (0, skin)):
        c.fill((x, y, x + size, y + size), rounded_box(cx - size * 0.12, y + size * 0.3, size * 0.08 + shape / 2,
                                                      size * 0.24 + shape / 2, size * 0.08), solid(colour))
        c.fill((x, y, x + size, y + size), rounded_box(cx + size * 0.06, y + size * 0.66, size * 0.26 + shape / 2,
                                                      size * 0.22 + shape / 2, size * 0.14), solid(colour))


def banner_arrow(c, x, y, size, left):
    cx, cy = x + size / 2, y + size / 2
    sign = -1 if left else 1

    def triangle(px, py):
        u = (px - cx) * sign
        return max(u - (size * 0.38 - abs(py - cy) * 1.1), -size * 0.3 - u)

    c.fill((x, y, x + size, y + size), triangle, solid(hex_colour("#FFD23A")))


def skull(c, x, y, size):
    cx, cy = x + size / 2, y + size / 2
    c.fill((x, y, x + size, y + size), circle(cx, cy, size * 0.46), vertical(hex_colour("#B3364A"),
                                                                             hex_colour("#5E1224"), y, y + size))
    c.fill((x, y, x + size, y + size), circle(cx, cy - size * 0.05, size * 0.28), solid(hex_colour("#F4EEE4")))
    c.fill((x, y, x + size, y + size), rounded_box(cx, cy + size * 0.2, size * 0.16, size * 0.1, 4),
           solid(hex_colour("#F4EEE4")))
    for side in (-1, 1):
        c.fill((x, y, x + size, y + size), circle(cx + side * size * 0.11, cy - size * 0.06, size * 0.07),
               solid(hex_colour("#3A0E16")))


def bar(c, x, y, w, h, colour):
    c.fill((x, y, x + w, y + h), rounded_box(x + w / 2, y + h / 2, w / 2 - 1, h / 2 - 1, h / 2 - 2),
           vertical(mix(colour, (1, 1, 1), 0.35), colour, y, y + h))


def archer_badge(c, x, y, size, colour):
    cx, cy = x + size / 2, y + size / 2
    c.fill((x, y, x + size, y + size), circle(cx, cy, size / 2 - 2), solid(hex_colour("#FFFFFF")))
    c.fill((x, y, x + size, y + size), circle(cx, cy, size / 2 - 6), vertical(mix(colour, (1, 1, 1), 0.3), colour,
                                                                              y, y + size))
    c.fill((x, y, x + size, y + size), circle(cx, cy - size * 0.12, size * 0.15), solid(hex_colour("#F2C9A0")))
    c.fill((x, y, x + size, y + size), rounded_box(cx, cy + size * 0.2, size * 0.2, size * 0.12, 6),
           solid(mix(colour, (0, 0, 0), 0.3)))


def revert_icon(c, x, y, size):
    cx, cy, r = x + size / 2, y + size / 2, size * 0.3

    def ring(px, py):
        d = abs(math.hypot(px - cx, py - cy) - r) - size * 0.07
        gap = math.atan2(py - cy, px - cx)
        return d if not (-0.9 < gap < 0.1) else d + 100

    c.fill((x, y, x + size, y + size), circle(cx, cy, size / 2 - 2), solid(hex_colour("#3B6FB6")))
    c.fill((x, y, x + size, y + size), ring, solid((1, 1, 1)))
    tip = (cx + r * math.cos(0.1), cy + r * math.sin(0.1))
    c.fill((x, y, x + size, y + size),
           lambda px, py: max(abs(px - tip[0]) - size * 0.14, py - tip[1] - size * 0.02, tip[1] - size * 0.18 - py
                              + abs(px - tip[0]) * 1.2), solid((1, 1, 1)))


def write_atlas():
    atlas = Atlas(ATLAS, 1024, 512)
    atlas.place("dot", 32, 32, lambda c, x, y, w, h: dot(c, x, y, w))
    for number, colour in SAVIOUR_COLOURS.items():
        atlas.place("skill_%d" % number, 96, 96,
                    lambda c, x, y, w, h, colour=colour, number=number: skill(c, x, y, w, colour, number))
    atlas.place("bomb", 96, 96, lambda c, x, y, w, h: bomb_icon(c, x, y, w))
    atlas.place("hand", 96, 96, lambda c, x, y, w, h: hand(c, x, y, w))
    atlas.place("boss", 128, 128, lambda c, x, y, w, h: skull(c, x, y, w))
    atlas.place("toleft", 64, 64, lambda c, x, y, w, h: banner_arrow(c, x, y, w, True))
    atlas.place("toright", 64, 64, lambda c, x, y, w, h: banner_arrow(c, x, y, w, False))
    atlas.place("self_badge", 64, 64, lambda c, x, y, w, h: archer_badge(c, x, y, w, hex_colour("#3D7BE8")))
    atlas.place("enemy_badge", 64, 64, lambda c, x, y, w, h: archer_badge(c, x, y, w, hex_colour("#E0473A")))
    atlas.place("revert", 80, 80, lambda c, x, y, w, h: revert_icon(c, x, y, w))
    atlas.place("bar", 200, 28, lambda c, x, y, w, h: bar(c, x, y, w, h, (1, 1, 1)))
    atlas.write("content/packages/UIAtlas")


# --- layout ---

def image(colour=WHITE, sprite=None, raycast=False, **fields):
    f = {"color": colour}
    if sprite:
        f["sprite"] = ATLAS + "/" + sprite
    if not raycast:
        f["raycastTarget"] = False
    f.update(fields)
    return {"type": "Platform.Image", "fields": f}


def filled(colour, sprite="bar"):
    return image(colour, sprite, type="Filled", fillMethod="Horizontal", fillAmount=1)


def icon_button(name, pos, size, sprite, video=None, active=True, children=(), anchors=CENTRE):
    if video is None:
        control = {"type": "Platform.Button", "fields": {"targetGraphic": "."}}
    else:
        control = {"type": "sdk.UIVideoBtn", "fields": {"targetGraphic": ".", "videoID": video}}
    return node(name, pos, size, anchors, [image(sprite=sprite, raycast=True), control, {"type": "ui.ButtonScale"}],
                children, active=active)


def dots(name, colour):
    return node(name, active=False, children=[
        node("dot_%d" % i, size=(18, 18), components=[image(colour, "dot")]) for i in range(DOTS)])


def counter(side, x, badge, colour):
    return node(side + "_Count", (x, -70), (300, 64), TOP, children=[
        node(side + "_Count_Frame", (20, 0), (220, 34), components=[image([0, 0, 0, 0.45], "bar")], children=[
            node(side + "_Count_Bg", anchors=STRETCH, size=(-6, -6), components=[filled(colour)])]),
        node("Badge", (-120, 0), (64, 64), components=[image(sprite=badge)]),
        label(side + "_Count_num", "0", 30, (20, 0), (200, 40))])


def skill_slot(number, x):
    n = str(number)
    # The third level's tutorial hand points at the first skill.
    hand = [node("new_hand", (29, -62), (96, 96), components=[image(sprite="hand")], active=False)] if number == 1 else []
    return node("Skill_" + n, (x, 110), (120, 120), ((0.5, 0), (0.5, 0)), children=[
        icon_button("Saviour_Skill_" + n, (0, 0), (110, 110), "skill_" + n, children=[
            node("Count_Bg", (38, -38), (46, 46), components=[image([0.1, 0.1, 0.15, 0.85], "dot")], children=[
                label("Skill_%s_count" % n, "0", 26, box=(46, 46))])]),
        icon_button("Saviour_Skill_%s_ADS" % n, (0, 0), (110, 110), "skill_" + n, VIDEO_SKILL, active=False,
                    children=[node("Video", (0, -38), (100, 34), components=[image([0.95, 0.55, 0.15, 1])],
                                   children=[label("Text", "VIDEO", 22, box=(100, 34))])]), *hand])


def boss_banner():
    strip = "BOSS  " * 60
    return node("Boss_Show", (0, 180), (720, 260), components=[image([0.1, 0.02, 0.06, 0.7])], active=False,
                children=[
        node("Top_Text", (0, 100), (6000, 40), components=[text(strip, 30, [1, 0.85, 0.3, 1])]),
        node("Bottom_Text", (0, -100), (6000, 40), components=[text(strip, 30, [1, 0.85, 0.3, 1])]),
        node("toleft", (-150, 0), (64, 64), components=[image(sprite="toleft")]),
        node("toright", (150, 0), (64, 64), components=[image(sprite="toright")]),
        node("BOSS_Icon", (0, 10), (128, 128), components=[image(sprite="boss")]),
        node("BOSS_text", (0, -70), (400, 60), components=[text("BOSS", 52, [1, 0.3, 0.25, 1])])])


def prop_box():
    return node("Get_Prop", (0, 60), (460, 420), components=[image([0.98, 0.92, 0.78, 1], raycast=True)],
                active=False, children=[
        label("Title", "SKILL +1", 44, (0, 150), (420, 70), INK),
        node("Skill_icon", (0, 20), (150, 150), components=[image(sprite="skill_1")]),
        button("Claim_Btn", (0, -140), (260, 96), [0.36, 0.76, 0.27, 1], "CLAIM")])


def drag_hint():
    return node("NewHand_Spine", (60, -150), (360, 200), active=False, children=[
        node("Hand", (40, -30), (96, 96), components=[image(sprite="hand")]),
        label("Text", "DRAG TO AIM", 34, (0, 70), (360, 50))])


def readout():
    return node("Data", (0, 420), (220, 100), components=[image([0, 0, 0, 0.4])], children=[
        label("FORCE", "0%", 40, (0, 20), (200, 50)),
        label("ANGLE", "0°", 32, (0, -25), (200, 40), [1, 0.9, 0.5, 1])])


def layout():
    paths = {"FORCE": ("Text", "Data/FORCE"), "ANGLE": ("Text", "Data/ANGLE"),
             "pointList": ("RectTransform", "pointList"), "pointList_Last": ("RectTransform", "pointList_Last"),
             "pointList_NewHand": ("RectTransform", "pointList_NewHand"), "Last_Data": ("Text", "Last_Data"),
             "S_Count_Bg": ("Image", "S_Count/S_Count_Frame/S_Count_Bg"),
             "E_Count_Bg": ("Image", "E_Count/E_Count_Frame/E_Count_Bg"),
             "S_Count_num": ("Text", "S_Count/S_Count_num"), "E_Count_num": ("Text", "E_Count/E_Count_num"),
             "NewHand_Spine": ("RectTransform", "NewHand_Spine"), "kill_Tips": ("RectTransform", "kill_Tips"),
             "boom_Prop": ("Button", "Bomb/boom_Prop"), "boom_Prop_ADS": ("UIVideoBtn", "Bomb/boom_Prop_ADS"),
             "prop_count": ("Text", "Bomb/boom_Prop/Count_Bg/prop_count"), "Mask": ("RectTransform", "Mask"),
             "new_hand": ("RectTransform", "Skills/Skill_1/new_hand"), "Revert": ("Button", "Revert"),
             "Boss_Show": ("Image", "Boss_Show"), "Top_Text": ("RectTransform", "Boss_Show/Top_Text"),
             "Bottom_Text": ("RectTransform", "Boss_Show/Bottom_Text"), "toleft": ("Image", "Boss_Show/toleft"),
             "toright": ("Image", "Boss_Show/toright"), "BOSS_text": ("RectTransform", "Boss_Show/BOSS_text"),
             "BOSS_Icon": ("RectTransform", "Boss_Show/BOSS_Icon"), "Get_Prop": ("RectTransform", "Get_Prop"),
             "Claim_Btn": ("Button", "Get_Prop/Claim_Btn"), "Skill_icon": ("Image", "Get_Prop/Skill_icon"),
             "Boss_HP_Bg": ("RectTransform", "Boss_HP_Bg"), "Boss_HP": ("Image", "Boss_HP_Bg/Boss_HP")}
    for n in (1, 2, 3):
        paths["Saviour_Skill_%d" % n] = ("Button", "Skills/Skill_%d/Saviour_Skill_%d" % (n, n))
        paths["Saviour_Skill_%d_ADS" % n] = ("UIVideoBtn", "Skills/Skill_%d/Saviour_Skill_%d_ADS" % (n, n))
        paths["Skill_%d_count" % n] = ("Text", "Skills/Skill_%d/Saviour_Skill_%d/Count_Bg/Skill_%d_count" % (n, n, n))
    bomb = node("Bomb", (90, 110), (120, 120), ((0, 0), (0, 0)), children=[
        node("boom_Prop", size=(110, 110), components=[image(sprite="bomb", raycast=True),
                                                       {"type": "Platform.Button", "fields": {"targetGraphic": "."}}],
             children=[node("Count_Bg", (38, -38), (46, 46), components=[image([0.1, 0.1, 0.15, 0.85], "dot")],
                            children=[label("prop_count", "0", 26, box=(46, 46))])]),
        icon_button("boom_Prop_ADS", (0, -70), (110, 40), None, VIDEO_BOMB, children=[
            label("Text", "+1 VIDEO", 22, box=(110, 40))])])
    bomb["children"][1]["components"][0]["fields"]["color"] = [0.95, 0.55, 0.15, 1]
    skills = node("Skills", anchors=STRETCH, children=[skill_slot(n, x) for n, x in ((1, 0), (2, 140), (3, 280))])
    boss_hp = node("Boss_HP_Bg", (0, 0), (160, 22), components=[image([0, 0, 0, 0.6], "bar")], active=False,
                   children=[node("Boss_HP", anchors=STRETCH, size=(-4, -4), components=[filled(RED)])])
    root = node("GamePlayUI", anchors=STRETCH, components=[
        {"type": "Platform.Canvas", "fields": {"overrideSorting": True, "sortingOrder": 20,
                                               "sortingLayerName": "UIWindow"}},
        {"type": "Platform.GraphicRaycaster"},
        {"type": "ui.UIOutlet", "fields": {"OutletInfos": [{"Name": n, "ComponentType": k, "Object": p}
                                                           for n, (k, p) in paths.items()]}}],
        children=[boss_hp, dots("pointList_Last", [1, 1, 1, 0.45]), dots("pointList_NewHand", [1, 0.85, 0.2, 0.8]),
                  dots("pointList", [1, 1, 1, 1]), counter("S", -190, "self_badge", BLUE),
                  counter("E", 190, "enemy_badge", RED),
                  node("Last_Data", (0, -130), (400, 40), TOP, [text("", 28)]),
                  icon_button("Revert", (-310, -170), (80, 80), "revert", anchors=TOP), readout(),
                  node("kill_Tips", (0, 160), (10, 10)),
                  node("Mask", anchors=STRETCH, components=[image([0, 0, 0, 0.55])], active=False), bomb, skills,
                  boss_banner(), drag_hint(), prop_box()])
    write_json(os.path.join("UI", "MainMenu", "GamePlayUI.template"), root)


def kill_tip():
    """The rising notice of a killed enemy: an image first, a text second, as the screen animates them."""
    root = node("kill_Tips", size=(300, 70), children=[
        node("Bg", size=(300, 70), components=[image([0.75, 0.1, 0.08, 0.85], "bar")]),
        node("Text", size=(300, 70), components=[text("KILL +1", 38)])])
    write_json(os.path.join("Prefabs", "kill_Tips.template"), root)


def write_json(relative, tree):
    path = os.path.join(ROOT, "content", "packages", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(tree, out, indent=1, ensure_ascii=False)
        out.write("\n")


def write_all():
    write_atlas()
    layout()
    kill_tip()

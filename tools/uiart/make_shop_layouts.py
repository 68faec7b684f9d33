#!/usr/bin/env python3
"""Writes the layouts of the shop (window, saviour card, row of three packs, single pack) and of the saviour
window shell into content/packages/UI/MainMenu/. Run from the repository root; the output is deterministic and
kept in the repository."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
FONT = "Font/SIMHEI"
CREAM, WOOD, DARK = [1.0, 0.97, 0.9, 1], [0.73, 0.47, 0.25, 1], [0.23, 0.21, 0.32, 1]
WHITE, BROWN = [1, 1, 1, 1], [0.36, 0.22, 0.12, 1]
CARD_VIDEO, PACK_VIDEO = 3, 4  # rows of the video-button table


def node(name, pos=(0, 0), size=(0, 0), anchors=((0.5, 0.5), (0.5, 0.5)), pivot=(0.5, 0.5), components=(),
         children=(), active=True):
    n = {"name": name,
         "transform": {"type": "Platform.RectTransform",
                       "fields": {"anchorMin": list(anchors[0]), "anchorMax": list(anchors[1]),
                                  "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}},
         "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


STRETCH = ((0, 0), (1, 1))
TOP = ((0.5, 1), (0.5, 1))


def image(colour, raycast=True, **fields):
    f = {"color": colour}
    if not raycast:
        f["raycastTarget"] = False
    f.update(fields)
    return {"type": "Platform.Image", "fields": f}


def text(value, size, colour=WHITE, align="MiddleCenter", bold=True, fit=False):
    fields = {"text": value, "font": FONT, "fontSize": size, "fontStyle": "Bold" if bold else "Normal",
              "color": colour, "alignment": align, "raycastTarget": False}
    if fit:
        fields.update({"resizeTextForBestFit": True, "resizeTextMinSize": 12, "resizeTextMaxSize": size})
    return {"type": "Platform.Text", "fields": fields}


def label(name, value, size, pos=(0, 0), box=(0, 0), colour=WHITE, align="MiddleCenter", anchors=None, bold=True,
          fit=False):
    return node(name, pos, box, anchors or ((0.5, 0.5), (0.5, 0.5)),
                components=[text(value, size, colour, align, bold, fit)])


def button(name, pos, size, colour, children=(), video=None, active=True):
    comps = [image(colour)]
    if video is None:
        comps.append({"type": "Platform.Button", "fields": {"targetGraphic": "."}})
    else:
        comps.append({"type": "sdk.UIVideoBtn", "fields": {"targetGraphic": ".", "videoID": video}})
    comps.append({"type": "ui.ButtonScale"})
    return node(name, pos, size, components=comps, children=children, active=active)


def outlets(entries):
    return {"type": "ui.UIOutlet",
            "fields": {"OutletInfos": [{"Name": n, "ComponentType": kind, "Object": path} for n, kind, path in entries]}}


def saviour_card():
    entries = [("Saviour_head_icon", "Image", "Saviour_head/Saviour_head_icon"), ("item_bg", "Image", "item_bg"),
               ("Saviour_name", "Text", "Saviour_name"), ("Saviour_describe", "Text", "Saviour_describe"),
               ("Get_Btn", "Button", "Get_Btn"), ("Get_Btn_text", "Text", "Get_Btn/Get_Btn_text"),
               ("Saviour_Fill", "Image", "Fill_bg/Saviour_Fill"), ("Saviour_Fill_num", "Text", "Fill_bg/Saviour_Fill_num"),
               ("Price", "Text", "Get_Btn/Price"), ("Get_Btn_2", "Button", "Get_Btn_2"),
               ("Get_Btn_onlytext", "Text", "Get_Btn_2/Get_Btn_onlytext"), ("Saviour_head", "Image", "Saviour_head"),
               ("ADS_Get_Btn", "UIVideoBtn", "ADS_Get_Btn")]
    return node("Saviour_Item", size=(640, 230), components=[
        outlets(entries), {"type": "Platform.LayoutElement", "fields": {"preferredHeight": 230}}], children=[
        node("item_bg", anchors=STRETCH, components=[image(DARK)]),
        node("Saviour_head", (-230, 10), (140, 140), components=[image(WHITE, False)], children=[
            node("Saviour_head_icon", (0, 8), (112, 112), components=[image(WHITE, False)])]),
        label("Saviour_name", "", 30, (60, 80), (380, 44), align="MiddleLeft"),
        label("Saviour_describe", "", 22, (60, 20), (380, 70), [0.86, 0.84, 0.95, 1], "UpperLeft", bold=False),
        node("Fill_bg", (-230, -85), (150, 28), components=[image([0.1, 0.08, 0.16, 1], False)], children=[
            node("Saviour_Fill", anchors=STRETCH, components=[
                image([0.36, 0.76, 0.27, 1], False, type="Filled", fillMethod="Horizontal", fillAmount=0)]),
            label("Saviour_Fill_num", "", 20, anchors=STRETCH)]),
        button("Get_Btn", (170, -70), (220, 84), [0.29, 0.64, 0.94, 1], [
            label("Get_Btn_text", "", 26, (0, 14), (200, 34)),
            label("Price", "", 24, (0, -18), (200, 30), [1, 0.92, 0.5, 1])]),
        button("Get_Btn_2", (170, -70), (220, 84), WHITE, [label("Get_Btn_onlytext", "", 28, box=(200, 70))]),
        button("ADS_Get_Btn", (-20, -70), (140, 70), [0.95, 0.6, 0.22, 1], [label("Text", "Video", 24, box=(130, 60))],
               video=CARD_VIDEO),
    ])


def pack_slot(n, x):
    """A blank card until a pack fills it: the icon and the two buttons show only for a pack."""
    s = str(n)
    return node("Prop_Item_" + s, (x, 0), (196, 290), components=[image(CREAM)], children=[
        label("Prop_name_" + s, "", 24, (0, 115), (186, 40), BROWN, fit=True),
        node("Saviour_head_icon_" + s, (0, 30), (120, 120), components=[image(WHITE, False)], active=False),
        label("Prop_num_" + s, "", 22, (50, -20), (90, 30), BROWN),
        button("Buy_Prop_Btn_" + s, (0, -100), (170, 70), [0.36, 0.76, 0.27, 1], [
            label("Prop_price_" + s, "", 26, box=(160, 60))], active=False),
        button("ADS_Btn_" + s, (0, -100), (170, 70), [0.95, 0.6, 0.22, 1], [label("Text", "Video", 24, box=(160, 60))],
               video=PACK_VIDEO, active=False),
        node("Mask_" + s, anchors=STRETCH, components=[image([0.05, 0.04, 0.1, 0.7])], children=[
            label("Text", "Tomorrow", 26, box=(180, 60))], active=False),
    ])


def pack_row():
    entries = []
    for n in (1, 2, 3):
        s = str(n)
        entries += [("Prop_Item_" + s, "RectTransform", "Prop_Item_" + s),
                    ("Buy_Prop_Btn_" + s, "Button", "Prop_Item_%s/Buy_Prop_Btn_%s" % (s, s)),
                    ("Saviour_head_icon_" + s, "Image", "Prop_Item_%s/Saviour_head_icon_%s" % (s, s)),
                    ("Prop_name_" + s, "Text", "Prop_Item_%s/Prop_name_%s" % (s, s)),
                    ("Prop_price_" + s, "Text", "Prop_Item_%s/Buy_Prop_Btn_%s/Prop_price_%s" % (s, s, s)),
                    ("Prop_num_" + s, "Text", "Prop_Item_%s/Prop_num_%s" % (s, s)),
                    ("ADS_Btn_" + s, "UIVideoBtn", "Prop_Item_%s/ADS_Btn_%s" % (s, s)),
                    ("Mask_" + s, "GameObject", "Prop_Item_%s/Mask_%s" % (s, s))]
    return node("Prop_BgItem", size=(640, 300), components=[
        outlets(entries), {"type": "Platform.LayoutElement", "fields": {"preferredHeight": 300}}],
        children=[pack_slot(1, -212), pack_slot(2, 0), pack_slot(3, 212)])


def single_pack():
    entries = [("Buy_Prop_Btn", "Button", "Buy_Prop_Btn"), ("Saviour_head_icon", "Image", "Saviour_head_icon"),
               ("Prop_name", "Text", "Prop_name"), ("Prop_price", "Text", "Buy_Prop_Btn/Prop_price"),
               ("Prop_num", "Text", "Prop_num")]
    return node("Prop_Item", size=(196, 290), components=[outlets(entries), image(CREAM)], children=[
        label("Prop_name", "", 24, (0, 115), (186, 40), BROWN),
        node("Saviour_head_icon", (0, 30), (120, 120), components=[image(WHITE, False)]),
        label("Prop_num", "", 22, (50, -20), (90, 30), BROWN),
        button("Buy_Prop_Btn", (0, -100), (170, 70), [0.36, 0.76, 0.27, 1], [label("Prop_price", "", 26, box=(160, 60))]),
    ])


def scroll(name, content, active):
    comps = [image([0.95, 0.88, 0.72, 1]),
             {"type": "Platform.RectMask2D"},
             {"type": "Platform.ScrollRect", "fields": {"content": content, "viewport": ".", "horizontal": False,
                                                         "vertical": True, "movementType": "Clamped"}}]
    holder = node(content, (0, 0), (0, 0), TOP, (0.5, 1), components=[
        {"type": "Platform.VerticalLayoutGroup", "fields": {"spacing": 14, "childControlWidth": False,
                                                            "childControlHeight": False,
                                                            "childForceExpandWidth": False,
                                                            "childForceExpandHeight": False,
                                                            "childAlignment": "UpperCenter",
                                                            "padding": [0, 0, 12, 12]}},
        {"type": "Platform.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])
    holder["transform"]["fields"]["sizeDelta"] = [660, 0]
    return node(name, (0, -70), (660, 900), components=comps, children=[holder], active=active)


def tab(name, x, caption, colour):
    return node(name, (x, 430), (300, 80), components=[image(colour)], children=[
        label("Text", caption, 32, box=(280, 70)),
        node(name + "_Red", (135, 30), (26, 26), components=[image([0.9, 0.2, 0.15, 1], False)], active=False)])


def shop_window():
    entries = [("Close_Btn", "Button", "Panel/Close_Btn"), ("Saviour_Btn", "RectTransform", "Panel/Saviour_Btn"),
               ("Saviour_Btn_Red", "RectTransform", "Panel/Saviour_Btn/Saviour_Btn_Red"),
               ("Prop_Btn", "Image", "Panel/Prop_Btn"), ("Prop_Btn_Red", "RectTransform", "Panel/Prop_Btn/Prop_Btn_Red"),
               ("Scroll_Prop", "Image", "Panel/Scroll_Prop"), ("Prop_Content", "ContentSizeFitter", "Panel/Scroll_Prop/Prop_Content"),
               ("Scroll_Saviour", "RectTransform", "Panel/Scroll_Saviour"),
               ("Saviour_Content", "ContentSizeFitter", "Panel/Scroll_Saviour/Saviour_Content"),
               ("Saviour_Item", "GameObject", "Templates/Saviour_Item"), ("Prop_Item", "RectTransform", "Templates/Prop_Item"),
               ("Prop_BgItem", "RectTransform", "Templates/Prop_BgItem")]
    return node("ShopUI", anchors=STRETCH, components=[outlets(entries), image([0.04, 0.02, 0.08, 0.62])], children=[
        node("Panel", (0, -20), (700, 1120), components=[image(WOOD)], children=[
            label("Title", "Shop", 44, (0, 510), (400, 70)),
            button("Close_Btn", (305, 510), (80, 80), [0.89, 0.28, 0.23, 1], [label("Text", "X", 40, box=(70, 70))]),
            tab("Saviour_Btn", -160, "Saviours", [0.29, 0.64, 0.94, 1]),
            tab("Prop_Btn", 160, "Packs", [0.95, 0.6, 0.22, 1]),
            scroll("Scroll_Saviour", "Saviour_Content", True),
            scroll("Scroll_Prop", "Prop_Content", False),
        ]),
        node("Templates", anchors=STRETCH, children=[saviour_card(), single_pack(), pack_row()], active=False),
    ])


def saviour_window():
    entries = [("Mask", "GameObject", "Mask"), ("Saviour_Bg", "RectTransform", "Saviour_Bg"),
               ("Close_Btn", "Button", "Saviour_Bg/Close_Btn"), ("ScrollView", "RectTransform", "Saviour_Bg/ScrollView"),
               ("Content", "RectTransform", "Saviour_Bg/ScrollView/Content")]
    return node("SaviourUI", anchors=STRETCH, components=[outlets(entries)], children=[
        node("Mask", anchors=STRETCH, components=[image([0.04, 0.02, 0.08, 0.62])]),
        node("Saviour_Bg", (0, 0), (680, 1000), components=[image(WOOD)], children=[
            button("Close_Btn", (295, 455), (80, 80), [0.89, 0.28, 0.23, 1], [label("Text", "X", 40, box=(70, 70))]),
            node("ScrollView", (0, -40), (640, 880), components=[image(CREAM), {"type": "Platform.RectMask2D"}], children=[
                node("Content", (0, 0), (640, 0), TOP, (0.5, 1))])])])


def write(tree, name):
    folder = os.path.join(ROOT, "content/packages/UI/MainMenu")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".template"), "w") as out:
        json.dump(tree, out, indent=1, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write(shop_window(), "ShopUI")
    write(saviour_window(), "SaviourUI")

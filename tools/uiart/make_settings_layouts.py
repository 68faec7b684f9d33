#!/usr/bin/env python3
"""Writes the layouts of the settings window, the restart dialog and the loading shell into
content/packages/UI/MainMenu/. Run from the repository root; the output is deterministic and kept in the
repository."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
FONT = "Font/SIMHEI"
WHITE = [1, 1, 1, 1]
SHADE = [0.04, 0.02, 0.08, 0.62]
PANEL = [0.98, 0.93, 0.8, 1]
FRAME = [0.55, 0.33, 0.18, 1]
INK = [0.33, 0.2, 0.1, 1]
GREEN = [0.36, 0.76, 0.27, 1]
RED = [0.86, 0.3, 0.25, 1]
BLUE = [0.29, 0.58, 0.9, 1]
LEAF = [0.25, 0.6, 0.3, 1]
STRETCH = ((0, 0), (1, 1))
CENTRE = ((0.5, 0.5), (0.5, 0.5))


def node(name, pos=(0, 0), size=(0, 0), anchors=CENTRE, components=(), children=(), scale=None, active=True):
    fields = {"anchorMin": list(anchors[0]), "anchorMax": list(anchors[1]), "anchoredPosition": list(pos),
              "sizeDelta": list(size), "pivot": [0.5, 0.5]}
    if scale:
        fields["localScale"] = list(scale)
    n = {"name": name, "transform": {"type": "Platform.RectTransform", "fields": fields},
         "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(colour, raycast=True):
    fields = {"color": colour}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Platform.Image", "fields": fields}


def text(value, size, colour=WHITE):
    return {"type": "Platform.Text", "fields": {"text": value, "font": FONT, "fontSize": size, "fontStyle": "Bold",
                                                "color": colour, "alignment": "MiddleCenter",
                                                "raycastTarget": False}}


def label(name, value, size, pos=(0, 0), box=(0, 0), colour=WHITE, anchors=CENTRE):
    return node(name, pos, box, anchors, components=[text(value, size, colour)])


def button(name, pos, size, colour, caption, caption_size=30):
    return node(name, pos, size, components=[image(colour), {"type": "Platform.Button", "fields": {"targetGraphic": "."}},
                                             {"type": "ui.ButtonScale"}],
                children=[label("Text", caption, caption_size, anchors=STRETCH)])


def toggle(name, pos, caption):
    # The check mark shows while the toggle is on: sound or vibration is then off.
    return node(name, pos, (520, 90), components=[image([1, 1, 1, 0]),
                                                  {"type": "Platform.Toggle",
                                                   "fields": {"targetGraphic": "Box", "graphic": "Box/Check",
                                                              "isOn": False}}],
                children=[label("Label", caption, 32, (-70, 0), (360, 80), INK),
                          node("Box", (190, 0), (70, 70), components=[image(FRAME)], children=[
                              node("Check", (0, 0), (50, 50), components=[image(RED, False)])])])


def outlets(entries):
    return {"type": "ui.UIOutlet",
            "fields": {"OutletInfos": [{"Name": n, "ComponentType": kind, "Object": path} for n, kind, path in entries]}}


def window(name, entries, children, order):
    return node(name, anchors=STRETCH, components=[
        {"type": "Platform.Canvas", "fields": {"overrideSorting": True, "sortingOrder": order,
                                               "sortingLayerName": "UIWindow"}},
        {"type": "Platform.GraphicRaycaster"}, outlets(entries)], children=children)


def settings():
    entries = [("ToggleMute", "Toggle", "OutBg/Panel/ToggleMute"), ("ToggleShake", "Toggle", "OutBg/Panel/ToggleShake"),
               ("BtnClose", "Button", "OutBg/Panel/BtnClose"), ("OutBg", "Image", "OutBg"),
               ("lianxi_Btn", "Button", "OutBg/Panel/Pages/lianxi_Btn"),
               ("yinsi_Btn", "Button", "OutBg/Panel/Pages/yinsi_Btn"),
               ("yonghu_Btn", "Button", "OutBg/Panel/Pages/yonghu_Btn"), ("GDPR", "Button", "OutBg/Panel/Pages/GDPR"),
               ("TxtPause", "Text", "OutBg/Panel/TxtPause"), ("huifu", "Button", "OutBg/Panel/huifu")]
    pages = node("Pages", (0, -170), (560, 200), components=[
        {"type": "Platform.GridLayoutGroup", "fields": {"cellSize": [260, 80], "spacing": [20, 20]}}], children=[
        button("lianxi_Btn", size=(260, 80), pos=(0, 0), colour=BLUE, caption="Feedback", caption_size=26),
        button("yinsi_Btn", size=(260, 80), pos=(0, 0), colour=BLUE, caption="Privacy", caption_size=26),
        button("yonghu_Btn", size=(260, 80), pos=(0, 0), colour=BLUE, caption="Agreement", caption_size=26),
        button("GDPR", size=(260, 80), pos=(0, 0), colour=BLUE, caption="Data", caption_size=26)])
    panel = node("Panel", (0, 0), (620, 760), components=[image(PANEL)], children=[
        node("Frame", (0, 330), (620, 100), components=[image(FRAME, False)], children=[
            label("TxtPause", "SETTINGS", 44, anchors=STRETCH)]),
        toggle("ToggleMute", (0, 170), "Sound off"),
        toggle("ToggleShake", (0, 60), "Vibration off"),
        pages,
        button("huifu", (0, -330), (300, 80), GREEN, "Restore"),
        button("BtnClose", (270, 330), (80, 80), RED, "X", 40)])
    return window("GameSettingUI", entries, [node("OutBg", anchors=STRETCH, components=[image(SHADE)],
                                                   children=[panel])], 40)


def revert():
    entries = [("Defeat_Bg", "RectTransform", "Defeat_Bg"), ("F_tree", "RectTransform", "Defeat_Bg/F_tree"),
               ("F_Bg", "RectTransform", "Defeat_Bg/F_Bg"), ("Defeat", "RectTransform", "Defeat_Bg/F_Bg/Defeat"),
               ("back_btn", "Button", "Defeat_Bg/F_Bg/back_btn"),
               ("restart_btn", "Button", "Defeat_Bg/F_Bg/restart_btn"),
               ("l_tree", "Image", "Defeat_Bg/F_tree/l_tree"), ("r_tree", "Image", "Defeat_Bg/F_tree/r_tree")]
    trees = node("F_tree", (0, -420), (720, 300), components=[], children=[
        node("l_tree", (-280, 0), (140, 300), components=[image(LEAF, False)]),
        node("r_tree", (280, 0), (140, 300), components=[image(LEAF, False)])])
    # The panel opens from a flat line: the dialog stretches it to full height.
    panel = node("F_Bg", (0, 40), (600, 520), components=[image(PANEL)], scale=(1, 0.2, 1), children=[
        node("Defeat", (0, 170), (600, 110), components=[image(FRAME, False)], children=[
            label("Text", "RESTART?", 48, anchors=STRETCH)]),
        label("Question", "Give this battle up and start it again?", 30, (0, 30), (540, 120), INK),
        button("back_btn", (-145, -170), (250, 100), BLUE, "BACK"),
        button("restart_btn", (145, -170), (250, 100), GREEN, "RESTART")])
    return window("GameRevertUI", entries, [node("Defeat_Bg", anchors=STRETCH, components=[image(SHADE)],
                                                  children=[trees, panel])], 60)


def loading():
    entries = [("Mark", "Image", "Mark"), ("Image", "GameObject", "Image")]
    return window("LoadingUI", entries, [
        node("Back", anchors=STRETCH, components=[image([0.12, 0.16, 0.28, 1])]),
        node("Mark", (0, 120), (360, 360), components=[image([0.95, 0.78, 0.3, 1], False)]),
        node("Image", (0, -220), (120, 120), components=[image(WHITE, False)])], 900)


def main():
    folder = os.path.join(ROOT, "content", "packages", "UI", "MainMenu")
    os.makedirs(folder, exist_ok=True)
    for layout in (settings(), revert(), loading()):
        with open(os.path.join(folder, layout["name"] + ".template"), "w", encoding="utf-8") as out:
            json.dump(layout, out, indent=1, ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main()

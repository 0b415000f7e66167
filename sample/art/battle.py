"""Makes the battlefields: low-poly meshes coloured by their vertices, the templates of units and fields, and sounds.

A field lies in the ground plane with the keep at the origin; monsters come from far along -z, which is up the screen.
"""

import json
import math
import random
import struct
import wave

from picture import Picture

ROAD_WIDTH = 3.2
FIELD = (-12, 12, -44, 6)  # x from, x to, z from, z to
TOWER_RANGE, HERO_REACH = 7, 5

LEVELS = {
    "meadow": {
        "route": [(-6, -38), (-6, -31), (6, -31), (6, -21), (-6, -21), (-6, -11), (0, -11), (0, -1)],
        "plots": [(0, -26), (0, -16), (-9.5, -26), (9, -16), (-4, -6), (4.5, -6)],
        "trees": [(-10, -36), (3, -38), (10, -40), (10, -33), (-10, -15), (-10, -8), (9.5, -7), (10, -24), (-9, 2)],
    },
    "crossing": {
        "route": [(0, -38), (0, -34), (-7, -34), (-7, -22), (6, -22), (6, -9), (0, -9), (0, -1)],
        "plots": [(4, -28), (-3, -28), (0, -16), (-8, -14), (9.5, -15), (5.5, -4)],
        "trees": [(-9, -40), (7, -40), (10, -30), (-10, -27), (-3, -14), (-9, -6), (10, -4), (-5, 2)],
    },
    "highmoor": {
        "route": [(-7, -38), (-7, -36), (7, -36), (7, -27), (-7, -27), (-7, -17), (6, -17), (6, -7), (0, -7), (0, -1)],
        "plots": [(0, -31), (0, -22), (-10, -22), (0, -12), (9.5, -12), (-4, -4)],
        "trees": [(3, -41), (-10, -40), (10, -42), (-10, -31), (10, -22), (-9, -9), (-10, -2), (9, -3), (10, 3)],
    },
}


def rgb(text):
    return [int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def hexcolour(colour):
    return "#" + "".join(f"{round(min(max(part, 0), 1) * 255):02x}" for part in colour)


def shade(colour, amount):
    return [part * amount for part in colour]


class Shape:
    """Triangles with a colour each, drawn flat. Each triangle is turned to face away from `inside`."""

    def __init__(self):
        self.triangles = []

    def add(self, corners, colour, inside):
        a, b, c = corners
        normal = cross(sub(b, a), sub(c, a))
        middle = [sum(axis) / 3 for axis in zip(a, b, c)]
        if dot(normal, sub(middle, inside)) < 0:
            b, c = c, b
        self.triangles.append(((a, b, c), colour))
        return self

    def ring(self, x, z, bottom, top, bottom_radius, top_radius, colour, sides=10, turn=0):
        """A cylinder, or a cone when a radius is 0, with its caps."""
        middle = (x, (bottom + top) / 2, z)

        def point(index, y, radius):
            angle = math.tau * index / sides + turn
            return (x + radius * math.cos(angle), y, z + radius * math.sin(angle))

        for i in range(sides):
            low = [point(i, bottom, bottom_radius), point(i + 1, bottom, bottom_radius)]
            high = [point(i, top, top_radius), point(i + 1, top, top_radius)]
            if bottom_radius > 0:
                self.add([low[0], low[1], high[0] if top_radius == 0 else high[1]], colour, middle)
                self.add([(x, bottom, z), low[0], low[1]], shade(colour, 0.8), middle)
            if top_radius > 0:
                self.add([high[0], high[1], low[0]], colour, middle)
                self.add([(x, top, z), high[0], high[1]], colour, middle)
        return self

    def box(self, x, y, z, width, height, depth, colour):
        corners = [(x + sx * width / 2, y + sy * height / 2, z + sz * depth / 2)
                   for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
        for axis in range(3):
            for side in (0, 1):
                face = [c for i, c in enumerate(corners) if (i >> (2 - axis)) & 1 == side]
                self.add(face[:3], colour, (x, y, z)).add(face[1:], colour, (x, y, z))
        return self

    def ball(self, x, y, z, radius, colour, squash=1.0, rows=6, sides=10):
        def point(row, index):
            up = math.pi * row / rows
            angle = math.tau * index / sides
            return (x + radius * math.sin(up) * math.cos(angle), y + radius * squash * math.cos(up),
                    z + radius * math.sin(up) * math.sin(angle))

        for row in range(rows):
            for i in range(sides):
                quad = [point(row, i), point(row, i + 1), point(row + 1, i), point(row + 1, i + 1)]
                if row > 0:
                    self.add(quad[:3], colour, (x, y, z))
                if row < rows - 1:
                    self.add(quad[1:], colour, (x, y, z))
        return self

    def mesh(self):
        vertices, normals, colours = [], [], []
        for corners, colour in self.triangles:
            a, b, c = corners
            normal = cross(sub(b, a), sub(c, a))
            length = math.sqrt(dot(normal, normal)) or 1
            for corner in corners:
                vertices.append([round(part, 3) for part in corner])
                normals.append([round(part / length, 3) for part in normal])
                colours.append(hexcolour(colour))
        return {"vertices": vertices, "triangles": list(range(len(vertices))), "normals": normals, "colors": colours}


def sub(a, b):
    return [p - q for p, q in zip(a, b)]


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def distance_to_route(route, x, z):
    best = math.inf
    for (ax, az), (bx, bz) in zip(route, route[1:]):
        dx, dz = bx - ax, bz - az
        share = max(0, min(1, ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)))
        best = min(best, math.hypot(x - ax - share * dx, z - az - share * dz))
    return best


def ground(route, seed):
    """A grid whose vertices are grass or, near the route, sand; shared vertices blend the edge."""
    chance = random.Random(seed)
    grass, dark, sand = rgb("3d8a5a"), rgb("2f7550"), rgb("e0c08a")
    left, right, near, far = FIELD[0] - 8, FIELD[1] + 8, FIELD[2] - 12, FIELD[3] + 8
    step = 1.0
    columns, rows = int((right - left) / step) + 1, int((far - near) / step) + 1
    vertices, colours, triangles = [], [], []
    for row in range(rows):
        for column in range(columns):
            x, z = left + column * step, near + row * step
            shadow = 0.5 + 0.5 * math.sin(x * 0.35 + math.sin(z * 0.21) * 2)
            colour = [g + (d - g) * shadow + chance.uniform(-0.02, 0.02) for g, d in zip(grass, dark)]
            if distance_to_route(route, x, z) < ROAD_WIDTH / 2:
                colour = [s + chance.uniform(-0.03, 0.02) for s in sand]
            vertices.append([round(x, 2), 0, round(z, 2)])
            colours.append(hexcolour(colour))
    for row in range(rows - 1):
        for column in range(columns - 1):
            a = row * columns + column
            triangles += [a, a + columns, a + 1, a + 1, a + columns, a + columns + 1]
    return {"vertices": vertices, "triangles": triangles, "normals": [[0, 1, 0]] * len(vertices), "colors": colours}


def meshes():
    stone, stone_light, gold = rgb("8d93ad"), rgb("b9bfd6"), rgb("ffc04d")
    roof, keep_roof = rgb("e0566b"), rgb("5b6ee1")
    keep = Shape().box(0, 1.4, 0, 3.6, 2.8, 3.0, stone).box(0, 0.7, 1.55, 1.0, 1.4, 0.2, rgb("5a3d2b"))
    for x, z in [(-1.8, -1.5), (1.8, -1.5), (-1.8, 1.5), (1.8, 1.5)]:
        keep.ring(x, z, 0, 3.6, 0.75, 0.75, stone_light, 8).ring(x, z, 3.6, 5.2, 0.95, 0, keep_roof, 8)
    keep.ring(0, 0.4, 2.8, 5.6, 0.9, 0.9, stone_light, 8).ring(0, 0.4, 5.6, 7.4, 1.15, 0, keep_roof, 8)
    keep.box(0, 4.4, 1.32, 0.4, 0.7, 0.1, gold)

    tower = (Shape().ring(0, 0, 0, 2.6, 0.9, 0.75, stone, 8).ring(0, 0, 2.6, 3.0, 1.05, 1.05, stone_light, 8)
             .ring(0, 0, 3.0, 4.6, 1.05, 0, roof, 8).box(0, 1.8, 0.78, 0.3, 0.6, 0.1, gold))
    plot = Shape().ring(0, 0, 0, 0.25, 1.3, 1.15, rgb("6d6a80"), 12).ring(0, 0, 0.25, 0.3, 0.7, 0.7, gold, 12)
    tree = (Shape().ring(0, 0, 0, 1.0, 0.25, 0.2, rgb("5a3d2b"), 6).ring(0, 0, 0.8, 2.6, 1.3, 0, rgb("1f5a45"), 7)
            .ring(0, 0, 1.8, 3.6, 1.0, 0, rgb("2b7355"), 7, 0.4))
    slime = (Shape().ball(0, 0.55, 0, 0.8, rgb("a45ee5"), 0.7, 6, 12)
             .ball(-0.3, 0.75, 0.6, 0.2, rgb("ffffff"), 1, 4, 8).ball(0.3, 0.75, 0.6, 0.2, rgb("ffffff"), 1, 4, 8)
             .ball(-0.3, 0.75, 0.76, 0.09, rgb("1a1533"), 1, 3, 6).ball(0.3, 0.75, 0.76, 0.09, rgb("1a1533"), 1, 3, 6))
    golem = (Shape().box(0, 1.1, 0, 1.6, 1.6, 1.3, rgb("7a7f99")).box(0, 2.2, -0.1, 1.0, 0.8, 0.9, rgb("9aa0b8"))
             .box(-1.05, 1.1, 0, 0.5, 1.3, 0.5, rgb("6b7088")).box(1.05, 1.1, 0, 0.5, 1.3, 0.5, rgb("6b7088"))
             .box(-0.4, 0.25, 0, 0.5, 0.5, 0.6, rgb("5d6178")).box(0.4, 0.25, 0, 0.5, 0.5, 0.6, rgb("5d6178"))
             .box(-0.22, 2.3, 0.56, 0.2, 0.12, 0.05, rgb("ff7a3d"))
             .box(0.22, 2.3, 0.56, 0.2, 0.12, 0.05, rgb("ff7a3d")))
    hero = (Shape().ring(0, 0, 0, 1.3, 0.6, 0.25, rgb("3f56c9"), 10).ball(0, 1.6, 0, 0.38, rgb("ffd9b0"))
            .ring(0, 0, 1.8, 2.6, 0.55, 0, rgb("5b7cf5"), 10).ring(0, 0, 1.78, 1.86, 0.7, 0.7, rgb("5b7cf5"), 10)
            .box(0.55, 1.0, 0.45, 0.12, 0.12, 1.1, rgb("e6e9f5")).box(0.55, 1.0, 0.05, 0.35, 0.1, 0.1, gold))
    bolt = Shape().ball(0, 0, 0, 0.3, rgb("ffd257"), 1, 4, 8)
    bar = Shape().box(0, 0, 0, 1, 1, 1, [1, 1, 1])
    return {"keep": keep, "tower": tower, "plot": plot, "tree": tree, "slime": slime, "golem": golem,
            "hero": hero, "bolt": bolt, "bar": bar}


def curve(*points):
    return {"keys": [{"time": time, "value": value} for time, value in points]}


def monster(name, size, height):
    """The template of a monster; `name_editor` shows it in the level editor."""
    return {
        "components": [
            {"class": "BoxCollider", "center": [0, height / 2, 0], "size": [size, height, size]},
            {"class": "FlashNormal", "meshRenderer": "./Body:MeshRenderer", "flashIntensity": 0.85, "useTime": 0.18,
             "flashCurve": curve((0, 1), (1, 0))},
            {"class": "Animator", "controller": "monster"},
            {"class": "AnimationController", "animator": ".", "nameCodeList": [{"name": "move", "val": 0}]},
        ],
        "children": [
            {"name": "Body", "components": [{"class": "MeshFilter", "sharedMesh": f"{name}_mesh"},
                                            {"class": "MeshRenderer", "material": "unit"}]},
            {"name": "Health", "components": [
                {"class": "Transform", "localPosition": [0, height + 0.5, 0], "localScale": [size, 0.16, 0.16]},
                {"class": "MeshFilter", "sharedMesh": "bar_mesh"}, {"class": "MeshRenderer", "material": "health"}]},
        ],
    }


def placed(name, template, x, z, **more):
    return {"name": name, "template": template,
            "components": [{"class": "Transform", "localPosition": [x, 0, z], **more}]}


def field(level, layout):
    route = layout["route"]
    return {
        "components": [
            {"class": "LevelDataHolder", "levelData": level},
            {"class": "BattleLoop"},
            {"class": "Joystick", "target": "./Hero", "controlName": "Stick", "speed": 12},
            {"class": "AudioClipPrefab",
             "audioClips": ["drums", "shot", "hit", "crash", "click", "reward", "victory", "defeat"]},
        ],
        "children": [
            {"name": "Battle Camera", "components": [
                {"class": "Transform", "localPosition": [0, 54, 18], "localEulerAngles": [60, 180, 0]},
                {"class": "Camera", "depth": 1, "clearFlags": "Depth", "fieldOfView": 44, "farClipPlane": 200},
                {"class": "CameraShake", "useTime": 0.35, "distance": 0.6, "direction": [1, 0.3, 0],
                 "curve": curve((0, 0), (0.15, 1), (0.35, -0.8), (0.55, 0.5), (0.75, -0.2), (1, 0))},
                {"class": "ModelClickHandler"},
            ]},
            {"name": "Audio", "active": False, "components": [
                {"class": "AudioVolumeController"}, {"class": "AudioManager", "avController": "."}]},
            {"name": "Ground", "components": [{"class": "MeshFilter", "sharedMesh": f"{level}_ground"},
                                              {"class": "MeshRenderer", "material": "unit"}]},
            {"name": "Keep", "components": [
                {"class": "MeshFilter", "sharedMesh": "keep_mesh"}, {"class": "MeshRenderer", "material": "unit"},
                {"class": "BoxCollider", "center": [0, 1.5, 0], "size": [3.6, 3, 3]},
                {"class": "ColliderWrap", "defineSize": True},
                {"class": "FlashNormal", "meshRenderer": ".", "flashIntensity": 0.7, "useTime": 0.3,
                 "flashCurve": curve((0, 1), (1, 0))}]},
            {"name": "Route", "children": [
                {"name": f"Point {i + 1}", "components": [{"class": "Transform", "localPosition": [x, 0, z]}]}
                for i, (x, z) in enumerate(route)]},
            {"name": "Plots", "children": [placed("Plot", "plot", x, z) for x, z in layout["plots"]]},
            {"name": "Trees", "children": [
                placed("Tree", "pine", x, z, localEulerAngles=[0, i * 47 % 360, 0], localScale=[s, s, s])
                for i, (x, z) in enumerate(layout["trees"]) for s in [0.8 + (i * 37 % 10) / 20]]},
            placed("Hero", "knight", 0, -8, localEulerAngles=[0, 180, 0], localScale=[1.3, 1.3, 1.3]),
        ],
    }


def ui_box(name, x, y, width, height, *components, children=(), anchor=(0, 0.5), active=True):
    """A UI object whose middle lies at (x, y) from its anchor, as the level editor's own scene places them."""
    place = {"class": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
             "sizeDelta": [width, height], "anchoredPosition": [x, y]}
    made = {"name": name, "components": [place, *components], "children": list(children)}
    if not active:
        made["active"] = False
    return made


def caption(width, height, text=""):
    return ui_box("Text", width / 2, 0, width, height,
               {"class": "Text", "text": text, "fontSize": 18, "alignment": "MiddleCenter",
                "verticalOverflow": "Overflow", "raycastTarget": False})


def preview_bar():
    """The time bar of the editor's preview: the controls that EditorMng names, laid out as in its own scene."""
    panel, control, marker = [0.07, 0.08, 0.1, 0.9], [0.22, 0.36, 0.56, 1], [0.75, 0.42, 0.1, 1]
    image = lambda colour: {"class": "Image", "color": colour}
    length, margin = 715, 45
    width = length + 2 * margin

    def cell(name, left, cell_width, *components, text=None):
        return ui_box(name, left + cell_width / 2, -34, cell_width, 34, *components,
                   children=[caption(cell_width, 34, text or "")])

    def button(name, left, kind):
        return cell(name, left, 76, image(control), {"class": kind}, text=name)

    slider = ui_box("Slider", width / 2, 8, width, 24, {"class": "TSlider", "handleRect": "./Track/Handle"}, children=[
        ui_box("Track", width / 2, 0, length, 12, image(control), children=[
            ui_box("Handle", 0, 0, 10, 12, image([1, 1, 1, 1]))])])
    point = ui_box("Point", 0, 0, 2, 32, image(marker), active=False, children=[
        ui_box("Image", 1, 28, 48, 24, image(marker), children=[caption(48, 24)])])
    return ui_box("Preview", 0, 100, width, 120, image(panel), anchor=(0.5, 0), children=[
        slider, point, cell("Chapter", 20, 90), cell("Level", 110, 90), cell("Clock", 200, 220),
        cell("Time", 430, 90, image([0.16, 0.18, 0.21, 1]), {"class": "InputField", "textComponent": "./Text"}),
        button("Jump", 526, "TButton"), button("Start", 622, "Button"), button("Stop", 704, "Button")])


def editor_scene(level, layout):
    """The scene in which `vorpel edit` lays out waves: the field of `level` as the battle shows it, without its units."""
    scenery = field(level, layout)["children"]
    kept = [part for part in scenery if part["name"] in ("Ground", "Keep", "Plots", "Trees")]
    for part in kept:
        if part["name"] == "Keep":
            part["components"] = part["components"][:2]
    bar = "/Canvas/Preview"
    return {"objects": [
        {"name": "Main Camera", "components": [
            {"class": "Transform", "localPosition": [0, 54, 18], "localEulerAngles": [60, 180, 0]},
            {"class": "Camera", "backgroundColor": "#293a2c", "fieldOfView": 44, "farClipPlane": 200}]},
        {"name": "EditorSpace", "components": [{
            "class": "EditorMng", "towerPos": [0, 0, 0], "monsterPreArray": ["blob_editor", "golem_editor"],
            "slider": f"{bar}/Slider", "pointPre": f"{bar}/Point", "chaterT": f"{bar}/Chapter/Text",
            "levelT": f"{bar}/Level/Text", "nowTimeT": f"{bar}/Clock/Text", "input": f"{bar}/Time",
            "btn": f"{bar}/Jump", "startBtn": f"{bar}/Start", "stopBtn": f"{bar}/Stop"}],
         "children": [{"name": "Scenery", "children": kept}]},
        {"name": "Canvas", "active": False, "components": [
            {"class": "Canvas"}, {"class": "CanvasScaler", "referenceResolution": [1600, 900]}],
         "children": [preview_bar()]},
    ]}


def templates():
    unit = lambda mesh: [{"class": "MeshFilter", "sharedMesh": mesh}, {"class": "MeshRenderer", "material": "unit"}]
    return {
        "blob": monster("slime", 1.4, 1.2),
        "golem": monster("golem", 2.2, 2.6),
        "blob_editor": {"components": [{"class": "EditorObj", "id": 1, "speed": 5}],
                         "children": [{"name": "Body", "template": "blob"}]},
        "golem_editor": {"components": [{"class": "EditorObj", "id": 4, "speed": 2.5}],
                         "children": [{"name": "Body", "template": "golem"}]},
        "turret": {"components": unit("tower_mesh"), "children": [
            {"name": "Range", "components": [{"class": "Transform", "localPosition": [0, 0.06, 0]},
                                             {"class": "AttackTowerArea", "segmentation": 48,
                                              "distance": TOWER_RANGE}]}]},
        "plot": {"components": unit("plot_mesh") + [{"class": "BoxCollider", "center": [0, 0.6, 0],
                                                      "size": [2.6, 1.2, 2.6]}]},
        "pine": {"components": unit("tree_mesh")},
        "knight": {"components": unit("hero_mesh") + [
            {"class": "BoxCollider", "center": [0, 1.2, 0], "size": [1.2, 2.4, 1.2]},
            {"class": "ColliderWrap", "defineSize": True},
            {"class": "FlashNormal", "meshRenderer": ".", "flashIntensity": 0.6, "useTime": 0.2,
             "flashCurve": curve((0, 1), (1, 0))}],
            "children": [{"name": "Reach", "components": [
                {"class": "Transform", "localPosition": [0, 0.08, 0]},
                {"class": "AttackSector", "angle": 110, "segmentation": 24, "distance": HERO_REACH,
                 "gradient": "reach"}]}]},
        "bolt": {"components": [{"class": "MeshFilter", "sharedMesh": "bolt_mesh"},
                                {"class": "MeshRenderer", "material": "glow"}]},
        "spark": {"components": [
            {"class": "ParticleSystem", "loop": False, "duration": 0.1, "emissionRate": 0, "burstCount": 14,
             "spreadAngle": 180, "lifetime": [0.25, 0.5], "speed": [3, 7], "size": [0.25, 0.5],
             "startColor": "#ffe08a", "endColor": "#ff602000", "acceleration": [0, -12, 0], "simulatesInWorld": True},
            {"class": "ParticleSystemRenderer", "material": "glow"},
            {"class": "Effect", "effectTime": 0.6}]},
    }


def materials():
    return {
        "unit": {"shader": "Vorpel/Unit", "floats": {"_Ambient": 0.6, "_Gloss": 0.15}},
        "health": {"shader": "Vorpel/Opaque", "colors": {"_Color": "#ff5a6e"}},
        "glow": {"shader": "Vorpel/Additive", "colors": {"_Color": "#ffd257"}},
    }


def controllers():
    bounce = {"loop": True, "tracks": [
        {"path": "Body", "property": "localScale",
         "x": curve((0, 1), (0.25, 1.12), (0.5, 1)), "y": curve((0, 1), (0.25, 0.82), (0.5, 1)),
         "z": curve((0, 1), (0.25, 1.12), (0.5, 1))}]}
    controller = {"parameters": {"curStatus": 0, "nextStatus": 0}, "states": [{"name": "move", "clip": "move"}]}
    return {"move.clip": bounce, "monster.controller": controller}


def level_document(level, waves):
    """Waves of (time, refreshes, seconds between them, monsters of a group as (model, config))."""
    start_x, start_z = LEVELS[level]["route"][0]
    chapter, layer = 1, list(LEVELS).index(level) + 1
    queue = []
    for time, refreshes, interval, group in waves:
        monsters = [{"model_name": model, "ai_id": "road", "config_id": config,
                     "monster_pos": [round((i - (len(group) - 1) / 2) * 1.6, 2), 0, 0], "monster_rotation": [0, 0, 0]}
                    for i, (model, config) in enumerate(group)]
        queue.append([time, 1, interval, refreshes, 0, {
            "groupPos": [start_x, 0, start_z], "groupRotation": [0, 0, 0], "born_style": 1, "keepGroup": 1,
            "inside_r": 0, "out_r": 0, "random_r": 0, "limitX": 0, "random_pos": [0, 0, 0], "monster": monsters}])
    whole = waves[-1][0] + waves[-1][1] * waves[-1][2] + 10
    return {"level": {"chapter": chapter, "layer": layer, "map_source": "env_junshijidi", "wholeTime": whole,
                      "is_boss_level": int(level == "crossing"), "is_night": 0, "is_gold": 0, "is_raciness": 0,
                      "queue": queue}}


LEVEL_WAVES = {
    "meadow": [(2, 8, 0.9, [("blob", 1)]), (18, 6, 1.4, [("blob", 2), ("blob", 2)]),
               (36, 7, 1.3, [("blob", 3), ("blob", 3)])],
    "crossing": [(2, 10, 0.8, [("blob", 1)]), (16, 7, 1.2, [("blob", 2), ("blob", 2)]),
                 (34, 3, 4, [("golem", 4)])],
    "highmoor": [(2, 6, 1.0, [("blob", 1)]), (16, 8, 1.0, [("blob", 2)]),
                 (30, 6, 1.5, [("blob", 3), ("blob", 3)])],
}


def noise_hit(seconds, pitch, seed):
    """A burst of filtered noise that falls away."""
    chance, level, samples = random.Random(seed), 0.0, []
    length = int(seconds * 8000)
    for i in range(length):
        level += (chance.uniform(-1, 1) - level) * pitch
        samples.append(level * 14000 * (1 - i / length) ** 3)
    return samples


def drums():
    """A kick and a hat in sixteenths, two bars, to march under the tune."""
    rate, step = 8000, 0.15
    kick = [9000 * math.sin(math.tau * 55 * (i / rate) * (1.6 - i / 1200)) * (1 - i / 1200) ** 2 for i in range(1200)]
    hat = noise_hit(0.04, 0.9, 7)
    pattern = "K.h.K.hhK.h.KKh." * 2
    samples = [0.0] * int(len(pattern) * step * rate)
    for index, beat in enumerate(pattern):
        sound = {"K": kick, "h": [s * 0.25 for s in hat]}.get(beat, [])
        start = int(index * step * rate)
        for i, value in enumerate(sound):
            if start + i < len(samples):
                samples[start + i] += value
    return samples


def save_wave(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, 8000, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(max(-32767, min(32767, round(s))) for s in samples)))


def write(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, separators=(",", ":")) + "\n")


def make(content, save_tune):
    folder = content / "battle"
    for name, shape in meshes().items():
        write(folder / f"{name}_mesh.mesh", shape.mesh())
    for seed, (level, layout) in enumerate(LEVELS.items()):
        write(folder / f"{level}_ground.mesh", ground(layout["route"], seed))
        write(folder / f"{level}_field.template", field(level, layout))
        (content / "levels" / f"{level}.json").write_text(json.dumps(level_document(level, LEVEL_WAVES[level]),
                                                                     indent=1) + "\n")
    for name, template in templates().items():
        write(folder / f"{name}.template", template)
    write(content / "editor.scene", editor_scene("meadow", LEVELS["meadow"]))
    for name, material in materials().items():
        write(folder / f"{name}.material", material)
    for name, value in controllers().items():
        write(folder / name, value)
    reach = Picture(64, 4)
    reach.rows = [[(255, 214, 102, round(40 + 180 * (x / 63) ** 3)) for x in range(64)] for _ in range(4)]
    reach.save(folder / "reach.png")
    sounds = content / "sounds"
    save_wave(sounds / "drums.wav", drums())
    save_wave(sounds / "hit.wav", noise_hit(0.12, 0.35, 1))
    save_wave(sounds / "crash.wav", noise_hit(0.5, 0.08, 2))
    save_tune("shot", 0.05, [31])
    save_tune("victory", 0.14, [12, 16, 19, 24, 24])
    save_tune("defeat", 0.22, [7, 6, 5, 4])

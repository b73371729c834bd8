#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the launcher's illustration: one braced bay of a steel portal frame in perspective.

A small 3-D model of the frame (metres; x along the building, y across the span, z up) is
projected through a pin-hole camera and written as flat SVG paths, far faces first, so that the
picture stays a plain vector drawing that parses quickly.

    python3 assets/tools/illustration.py > assets/illustration.svg
"""

import math
import sys

WIDTH, HEIGHT = 850, 813

BAY = 6.0  # column spacing along the building
SPAN = 10.0
EAVE = 5.0
RIDGE = 6.6
COLUMN = 0.34  # column and rafter section depth
FLANGE = 0.26

EYE = (-4.0, -14.5, 8.0)
TARGET = (3.4, 4.0, 2.6)
FOCAL = 2.35  # image-plane distance; larger is a narrower lens

FRAME_RED = "#c8201e"
FRAME_RED_DARK = "#8f1412"
FRAME_RED_LIGHT = "#e4514a"
STEEL = "#46586a"
STEEL_LIGHT = "#7f93a6"
TUBE = "#9aa7b4"
CONCRETE = "#c9c6bd"
CONCRETE_DARK = "#a9a59b"
CONCRETE_LIGHT = "#deddd6"
INK = "#1b1b1b"
CHAR = 15.2  # advance of a bold capital at the callouts' size
CALLOUT = "#0d2f5c"


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.sqrt(dot(a, a))
    return scale(a, 1.0 / length)


def lerp(a, b, t):
    return add(a, scale(sub(b, a), t))


class Camera:
    def __init__(self, eye, target, focal):
        self.eye = eye
        self.forward = unit(sub(target, eye))
        self.right = unit(cross(self.forward, (0.0, 0.0, 1.0)))
        self.up = cross(self.right, self.forward)
        self.focal = focal
        self.offset = (0.0, 0.0)
        self.zoom = 1.0

    def depth(self, p):
        return dot(sub(p, self.eye), self.forward)

    def raw(self, p):
        v = sub(p, self.eye)
        z = dot(v, self.forward)
        return (self.focal * dot(v, self.right) / z, -self.focal * dot(v, self.up) / z)

    def __call__(self, p):
        x, y = self.raw(p)
        return (x * self.zoom + self.offset[0], y * self.zoom + self.offset[1])


class Scene:
    """Filled polygons sorted back to front, then lines and marks drawn over them."""

    def __init__(self, camera):
        self.camera = camera
        self.faces = []  # (depth, fill, points3d)
        self.overlay = []  # svg snippets drawn last

    def face(self, points, fill, bias=0.0):
        depth = sum(self.camera.depth(p) for p in points) / len(points) + bias
        self.faces.append((depth, fill, points))

    def box(self, start, end, across, width, depth, fills, bias=0.0):
        """A prism along start..end; across is the direction of its width."""
        axis = unit(sub(end, start))
        a = unit(across)
        b = unit(cross(axis, a))
        hw, hd = width / 2, depth / 2
        corners = [add(scale(a, sa * hw), scale(b, sb * hd)) for sa, sb in
                   ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        near = [add(start, c) for c in corners]
        far = [add(end, c) for c in corners]
        centre = lerp(start, end, 0.5)
        quads = [[near[i], near[(i + 1) % 4], far[(i + 1) % 4], far[i]] for i in range(4)]
        quads += [near[::-1], far]
        for quad in quads:
            mid = scale(tuple(map(sum, zip(*quad))), 0.25)
            normal = sub(mid, centre)
            if dot(normal, sub(self.camera.eye, mid)) <= 0:
                continue  # faces turned away from the eye
            self.face(quad, shade(normal, fills), bias)

    def svg(self):
        cam = self.camera
        out = []
        current = None
        for _, fill, points in sorted(self.faces, key=lambda f: -f[0]):
            if fill != current:
                if current is not None:
                    out.append("</g>")
                out.append(f'<g fill="{fill}">')
                current = fill
            out.append(f'<path d="{path(cam(p) for p in points)}Z"/>')
        if current is not None:
            out.append("</g>")
        return out + self.overlay


def shade(normal, fills):
    """Top faces light, faces towards the viewer's left mid, the rest dark: a sketch's shading."""
    n = unit(normal)
    if n[2] > 0.5:
        return fills[0]
    if n[0] < -0.5 or n[1] > 0.5:
        return fills[2]
    return fills[1]


def fmt(v):
    text = f"{v:.1f}"
    return text[:-2] if text.endswith(".0") else text


def path(points, close=False):
    parts = []
    for i, (x, y) in enumerate(points):
        parts.append(("M" if i == 0 else "L") + fmt(x) + " " + fmt(y))
    return "".join(parts)


def fit(camera, points, box):
    """Scales and moves the projection so that the points fill the box (x0, y0, x1, y1)."""
    xs, ys = zip(*(camera.raw(p) for p in points))
    zoom = min((box[2] - box[0]) / (max(xs) - min(xs)), (box[3] - box[1]) / (max(ys) - min(ys)))
    camera.zoom = zoom
    camera.offset = ((box[0] + box[2]) / 2 - zoom * (min(xs) + max(xs)) / 2,
                     (box[1] + box[3]) / 2 - zoom * (min(ys) + max(ys)) / 2)


def member(scene, start, end, across, fills, size=(FLANGE, COLUMN), bias=0.0):
    scene.box(start, end, across, size[0], size[1], fills, bias)


def build():
    cam = Camera(EYE, TARGET, FOCAL)
    extent = [(x, y, z) for x in (-0.8, BAY + 0.8) for y in (-0.8, SPAN + 0.4)
              for z in (-0.5, EAVE)] + [(0, SPAN / 2, RIDGE), (BAY, SPAN / 2, RIDGE)]
    fit(cam, extent, (70, 60, 800, 700))
    scene = Scene(cam)
    red = (FRAME_RED_LIGHT, FRAME_RED, FRAME_RED_DARK)
    concrete = (CONCRETE_LIGHT, CONCRETE, CONCRETE_DARK)

    # Strip footing under the near side wall and pads under the far columns.
    scene.box((-0.7, 0, -0.5), (BAY + 0.7, 0, -0.5), (0, 1, 0), 1.2, 1.0, concrete, bias=40)
    for x in (0, BAY):
        scene.box((x, SPAN, -0.5), (x, SPAN, 0), (1, 0, 0), 1.0, 1.0, concrete, bias=40)

    # Base plates.
    for x in (0, BAY):
        for y in (0, SPAN):
            scene.box((x, y, 0), (x, y, 0.04), (1, 0, 0), 0.62, 0.56,
                      (STEEL_LIGHT, STEEL, INK), bias=-0.05)

    # Two portal frames: columns and rafters meeting at the ridge.
    for x in (0, BAY):
        for y in (0, SPAN):
            member(scene, (x, y, 0.04), (x, y, EAVE), (1, 0, 0), red)
        member(scene, (x, 0, EAVE), (x, SPAN / 2, RIDGE), (1, 0, 0), red, bias=-0.2)
        member(scene, (x, SPAN, EAVE), (x, SPAN / 2, RIDGE), (1, 0, 0), red, bias=-0.2)

    # Eave strut tubes between the column heads.
    for y in (0, SPAN):
        scene.box((0, y, EAVE - 0.3), (BAY, y, EAVE - 0.3), (0, 0, 1), 0.2, 0.2,
                  ("#c4ced8", TUBE, "#6d7b89"), bias=-0.4)

    ov = scene.overlay

    def line(a, b, width, colour, extra=""):
        ov.append(f'<path d="{path([cam(a), cam(b)])}" stroke="{colour}" '
                  f'stroke-width="{width}"{extra}/>')

    def angle(a, b, width=5.0):
        # A bracing angle drawn as a dark bar with a light edge for its outstanding leg.
        line(a, b, width, STEEL)
        line(a, b, width * 0.35, STEEL_LIGHT)

    ov.append('<g fill="none" stroke-linecap="round">')
    # Crossed angle bracing in the near wall bay, between the column faces.
    inset = FLANGE / 2 + 0.02
    low, high = 0.35, EAVE - 0.45
    wall_a = ((inset, -0.1, low), (BAY - inset, -0.1, high))
    wall_b = ((BAY - inset, -0.1, low), (inset, -0.1, high))
    angle(*wall_a, width=6)
    angle(*wall_b, width=6)
    # Roof bracing in both slopes of the bay.
    for y0, y1 in ((0.0, SPAN / 2), (SPAN, SPAN / 2)):
        z0, z1 = EAVE + COLUMN / 2 + 0.03, RIDGE + COLUMN / 2 + 0.03
        angle((0.15, y0, z0), (BAY - 0.15, y1, z1), width=4)
        angle((BAY - 0.15, y0, z0), (0.15, y1, z1), width=4)

    # Sidewall steel line: the grid line of the wall on the footing.
    line((-0.9, 0, 0.001), (BAY + 0.9, 0, 0.001), 1.6, INK, ' stroke-dasharray="18 5 3 5"')

    # Dashed circle round the crossing of the wall diagonals: the middle gusset.
    cx = (wall_a[0][0] + wall_a[1][0]) / 2
    cz = (wall_a[0][2] + wall_a[1][2]) / 2
    circle = [cam((cx + 0.85 * math.cos(t), -0.1, cz + 0.85 * math.sin(t)))
              for t in (i * 2 * math.pi / 40 for i in range(40))]
    ov.append(f'<path d="{path(circle)}Z" stroke="{INK}" stroke-width="2.2" '
              'stroke-dasharray="9 6"/>')
    ov.append("</g>")

    # High-strength bolts through the base plate of the near right column.
    bolts = []
    for dx in (-0.22, 0.22):
        for dy in (-0.2, 0.2):
            foot = (BAY + dx, dy, 0.04)
            top = (BAY + dx, dy, 0.2)
            (x0, y0), (x1, y1) = cam(foot), cam(top)
            bolts.append(f'<path d="M{fmt(x0)} {fmt(y0)}L{fmt(x1)} {fmt(y1)}"/>')
            bolts.append(f'<circle cx="{fmt(x1)}" cy="{fmt(y1)}" r="2.6" fill="#f0c419"/>')
    ov.append(f'<g stroke="{INK}" stroke-width="2.6">' + "".join(bolts) + "</g>")

    roof_brace = ((0.15, 0.0, EAVE + COLUMN / 2), (BAY - 0.15, SPAN / 2, RIDGE + COLUMN / 2))
    callouts = [
        ("ROOF BRACING", lerp(*roof_brace, 0.3), (232, 36)),
        ("RAFTER", (BAY, SPAN * 0.22, EAVE + (RIDGE - EAVE) * 0.44 + COLUMN / 2), (724, 70)),
        ("STRUT TUBE", (BAY * 0.12, 0, EAVE - 0.3), (30, 214)),
        ("MIDDLE GUSSET", (cx, -0.1, cz + 0.85), (392, 326)),
        ("RIGID FRAME\nCOLUMN", (0, -COLUMN / 2, 1.6), (30, 452)),
        ("ANGLE BRACING", lerp(*wall_a, 0.2), (30, 566)),
        ("HIGH STRENGTH BOLTS", (BAY + 0.22, -0.2, 0.18), (530, 716)),
        ("SIDEWALL STEEL LINE", (-0.5, 0, 0), (30, 776)),
    ]
    leaders, texts = [], []
    for text, anchor, (tx, ty) in callouts:
        ax, ay = cam(anchor)
        lines = text.split("\n")
        for i, words in enumerate(lines):
            texts.append(f'<text x="{fmt(tx)}" y="{fmt(ty + 26 * i)}">{words}</text>')
        # The leader meets the callout's underline at its end nearer the part.
        ly = ty + 26 * (len(lines) - 1) + 7
        x0, x1 = tx - 2, tx + CHAR * max(len(words) for words in lines) + 2
        lx = x0 if abs(ax - x0) < abs(ax - x1) else x1
        leaders.append(f'<path d="M{fmt(ax)} {fmt(ay)}L{fmt(lx)} {fmt(ly)}M{fmt(x0)} {fmt(ly)}'
                       f'H{fmt(x1)}"/>')
        leaders.append(f'<circle cx="{fmt(ax)}" cy="{fmt(ay)}" r="3.2"/>')
    ov.append(f'<g stroke="{CALLOUT}" stroke-width="1.4" fill="none">' + "".join(leaders)
              + "</g>")
    ov.append(f'<g fill="{CALLOUT}" font-family="Liberation Sans" '
              'font-size="22" font-weight="bold" stroke="none">' + "".join(texts) + "</g>")
    return scene


def main():
    scene = build()
    body = scene.svg()
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'viewBox="0 0 {WIDTH} {HEIGHT}">',
           f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fbfaf5"/>',
           f'<g stroke="{INK}" stroke-width="1" stroke-linejoin="round">']
    out += [line for line in body]
    out.append("</g>")
    out.append(f'<text x="{WIDTH - 24}" y="{HEIGHT - 16}" text-anchor="end" fill="#555" stroke="none" '
               'font-family="Liberation Sans" font-size="15">'
               "TYPICAL BRACED BAY</text>")
    out.append("</svg>")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

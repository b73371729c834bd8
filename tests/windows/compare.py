# SPDX-License-Identifier: MIT
"""Two captures of one window, from two systems, compared as a person would: the same size, the
same pixels wherever the program draws the same thing, and the same text where two font
rasterisers draw one text a little differently.

Every pixel whose channels differ by more than NOISE is a difference; the rectangles that the
platform's widget style draws (a push button's face, a scroll bar, a selected row) are left out
and counted in the result. Differences that lie within about GAP pixels of each other form one
patch. Outside the patches the captures agree to NOISE, by construction. Each patch passes

  - as faint, where no pixel in it differs by more than FAINT (of 255): the edge of an
    anti-aliased shape, drawn with a little more or less coverage;
  - or as one text drawn twice, where all of these hold:
      its surround, the ring of pixels just outside it, is the same (to NOISE) in both, so that
        a filled area, a line or a frame that differs makes a patch that does not pass;
      the patch is no larger than PATCH_LIMIT of the window;
      the ink, the pixels that stand out from the surround by INK_LEVEL or more (on a scale of
        0 to 1), covers the same box to BOX_SLACK pixels on every side;
      the amounts of ink agree to a factor of INK_FACTOR: rasterisers' gamma makes light text
        on a dark ground up to about half as heavy again;
      MATCH_MIN of the strong ink (STRONG_INK or more) of either capture has ink of the other
        within one pixel: another letter or figure, a text moved by two pixels, a face of
        other shapes do not;
      the two maps of ink correlate to SHAPE_MIN or better at the best shift of up to a pixel,
        and to BLURRED_MIN or better once each is blurred over 3 x 3 pixels, which evens out
        the rasterisers' placing of edges and keeps the letters' shapes;
      the strongest tenth of the ink has the same colour to COLOUR_SLACK per channel.
"""

from screen import Image

NOISE = 2
GAP = 3
FAINT = 24
PATCH_LIMIT = 0.05
INK_LEVEL = 0.3
STRONG_INK = 0.6
BOX_SLACK = 2
INK_FACTOR = 1.8
MATCH_MIN = 0.95
SHAPE_MIN = 0.70
BLURRED_MIN = 0.83
COLOUR_SLACK = 48

TOLERANCES = (f"pixels equal to {NOISE} per channel outside patches of text; a patch passes as "
              f"faint (no channel off by more than {FAINT}) or as the same text: the same "
              f"surround, ink boxes within {BOX_SLACK} px, ink amounts within a factor of "
              f"{INK_FACTOR}, {100 * MATCH_MIN:.0f} % of the strong ink matched within 1 px, "
              f"shapes correlating to {SHAPE_MIN} or better ({BLURRED_MIN} blurred), ink colours "
              f"within {COLOUR_SLACK}, no patch over {100 * PATCH_LIMIT:.0f} % of the window")


class Result:
    def __init__(self, ok, summary, picture=None, figures=None, failures=(), judged=()):
        self.ok, self.summary, self.picture = ok, summary, picture
        self.figures = figures or {}
        self.failures = list(failures)
        # Each patch's box and why it does not pass, None where it does.
        self.judged = list(judged)


def inside(point, rectangles):
    x, y = point
    return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in rectangles)


def differences(a, b, styled):
    """The largest channel difference per pixel, as one list row by row; zero in the styled
    rectangles."""
    width, height = a.size
    out = [0] * (width * height)
    for y in range(height):
        ra, rb = a.row(y), b.row(y)
        if ra == rb:
            continue
        base = width * y
        for x in range(width):
            i = 3 * x
            if ra[i:i + 3] != rb[i:i + 3] and not inside((x, y), styled):
                out[base + x] = max(abs(ra[i] - rb[i]), abs(ra[i + 1] - rb[i + 1]),
                                    abs(ra[i + 2] - rb[i + 2]))
    return out


def patches(diff, width):
    """Boxes (x0, y0, x1, y1), ends excluded, around the groups of differences above NOISE."""
    # Differences fall into cells of GAP pixels; touching cells are one group, and groups whose
    # boxes overlap once grown by GAP are one patch.
    cells = {}
    for i, d in enumerate(diff):
        if d > NOISE:
            y, x = divmod(i, width)
            box = cells.setdefault((x // GAP, y // GAP), [x, y, x + 1, y + 1])
            box[0], box[1] = min(box[0], x), min(box[1], y)
            box[2], box[3] = max(box[2], x + 1), max(box[3], y + 1)
    seen, groups = set(), []
    for start in cells:
        if start in seen:
            continue
        seen.add(start)
        todo, box = [start], list(cells[start])
        while todo:
            cx, cy = todo.pop()
            for key in ((cx + dx, cy + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if key in cells and key not in seen:
                    seen.add(key)
                    todo.append(key)
                    other = cells[key]
                    box = [min(box[0], other[0]), min(box[1], other[1]),
                           max(box[2], other[2]), max(box[3], other[3])]
        groups.append(box)
    merged = True
    while merged:
        merged = False
        out = []
        for box in groups:
            for other in out:
                if (box[0] - GAP < other[2] and other[0] - GAP < box[2] and
                        box[1] - GAP < other[3] and other[1] - GAP < box[3]):
                    other[:] = [min(box[0], other[0]), min(box[1], other[1]),
                                max(box[2], other[2]), max(box[3], other[3])]
                    merged = True
                    break
            else:
                out.append(list(box))
        groups = out
    return [tuple(box) for box in sorted(groups, key=lambda b: (b[1], b[0]))]


def ring_points(box, size, styled):
    """The pixels just outside the box, inside the image and outside the styled rectangles."""
    x0, y0, x1, y1 = box
    width, height = size
    points = [(x, y) for x in range(x0 - 1, x1 + 1) for y in (y0 - 1, y1)]
    points += [(x, y) for y in range(y0, y1) for x in (x0 - 1, x1)]
    return [(x, y) for x, y in points
            if 0 <= x < width and 0 <= y < height and not inside((x, y), styled)]


def commonest(pixels):
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    return max(counts.items(), key=lambda item: item[1])[0]


def close(p, q, slack):
    return all(abs(u - v) <= slack for u, v in zip(p, q))


def ink_map(image, box, surround):
    """How far each pixel of the box stands out from the surround, 0 to 1."""
    x0, y0, x1, y1 = box
    # The farthest a channel can be from the surround's.
    reach = [max(c, 255 - c) or 1 for c in surround]
    return [[max(abs(p - s) / r for p, s, r in zip(image.pixel(x, y), surround, reach))
             for x in range(x0, x1)] for y in range(y0, y1)]


def ink_box(ink):
    xs = [x for row in ink for x, v in enumerate(row) if v >= INK_LEVEL]
    ys = [y for y, row in enumerate(ink) if any(v >= INK_LEVEL for v in row)]
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def matched(ia, ib):
    """The share of the strong ink of each map that has ink of the other within a pixel; the
    smaller of the two."""
    height, width = len(ia), len(ia[0])

    def share(u, v):
        strong = hit = 0
        for y in range(height):
            for x in range(width):
                if u[y][x] >= STRONG_INK:
                    strong += 1
                    hit += any(v[ny][nx] >= INK_LEVEL
                               for ny in range(max(0, y - 1), min(height, y + 2))
                               for nx in range(max(0, x - 1), min(width, x + 2)))
        return hit / strong if strong else 1.0
    return min(share(ia, ib), share(ib, ia))


def shape_match(ia, ib):
    """The highest correlation of the two ink maps over shifts of up to a pixel."""
    height, width = len(ia), len(ia[0])
    best = -1.0
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            sa = sb = saa = sbb = sab = 0.0
            n = 0
            for y in range(max(0, -dy), min(height, height - dy)):
                ra, rb = ia[y], ib[y + dy]
                for x in range(max(0, -dx), min(width, width - dx)):
                    u, v = ra[x], rb[x + dx]
                    sa += u
                    sb += v
                    saa += u * u
                    sbb += v * v
                    sab += u * v
                    n += 1
            if n:
                va, vb = saa - sa * sa / n, sbb - sb * sb / n
                if va > 0 and vb > 0:
                    best = max(best, (sab - sa * sb / n) / (va * vb) ** 0.5)
    return best


def blurred(ink):
    """The map of ink averaged over 3 x 3 pixels."""
    height, width = len(ink), len(ink[0])
    return [[sum(ink[ny][nx] for ny in range(max(0, y - 1), min(height, y + 2))
                 for nx in range(max(0, x - 1), min(width, x + 2))) / 9
             for x in range(width)] for y in range(height)]


def strongest_colour(image, box, ink):
    """The mean colour of the most inked tenth of the box's pixels."""
    x0, y0, _, _ = box
    scored = sorted(((v, x, y) for y, row in enumerate(ink) for x, v in enumerate(row)),
                    reverse=True)
    top = [image.pixel(x0 + x, y0 + y) for v, x, y in scored[:max(1, len(scored) // 10)]]
    return tuple(sum(p[k] for p in top) / len(top) for k in range(3))


def judge(a, b, box, diff, styled):
    """Why the patch does not pass, None where it does; and its figures."""
    x0, y0, x1, y1 = box
    figures = {}
    largest = max(diff[a.width * y + x] for y in range(y0, y1) for x in range(x0, x1))
    if largest <= FAINT:
        figures["faint"] = largest
        return None, figures
    if (x1 - x0) * (y1 - y0) > PATCH_LIMIT * a.width * a.height:
        return f"{x1 - x0} x {y1 - y0} pixels differ together", figures
    points = ring_points(box, a.size, styled)
    ra, rb = [a.pixel(*p) for p in points], [b.pixel(*p) for p in points]
    if not ra:
        return "no surround outside the styled rectangles", figures
    if not all(close(p, q, NOISE) for p, q in zip(ra, rb)):
        return "the surround differs", figures
    surround = commonest(ra)
    ia, ib = ink_map(a, box, surround), ink_map(b, box, surround)
    ba, bb = ink_box(ia), ink_box(ib)
    if ba is None or bb is None:
        return (f"differences of up to {largest} where the "
                f"{'Linux' if ba is None else 'wine'} capture has no ink"), figures
    figures["box"] = max(abs(u - v) for u, v in zip(ba, bb))
    if figures["box"] > BOX_SLACK:
        return (f"the ink covers x {ba[0] + x0}-{ba[2] + x0}, y {ba[1] + y0}-{ba[3] + y0} "
                f"on Linux, x {bb[0] + x0}-{bb[2] + x0}, y {bb[1] + y0}-{bb[3] + y0} under "
                f"wine"), figures
    sa, sb = sum(map(sum, ia)), sum(map(sum, ib))
    figures["ink"] = max(sa, sb) / max(min(sa, sb), 1e-9)
    if figures["ink"] > INK_FACTOR:
        return f"ink {sa:.0f} on Linux, {sb:.0f} under wine", figures
    figures["matched"] = matched(ia, ib)
    if figures["matched"] < MATCH_MIN:
        return (f"only {100 * figures['matched']:.0f} % of the strong ink has ink of the "
                f"other capture within a pixel"), figures
    figures["shape"] = shape_match(ia, ib)
    if figures["shape"] < SHAPE_MIN:
        return f"the ink's shapes correlate to {figures['shape']:.2f}", figures
    figures["blurred"] = shape_match(blurred(ia), blurred(ib))
    if figures["blurred"] < BLURRED_MIN:
        return f"the blurred ink's shapes correlate to {figures['blurred']:.2f}", figures
    ca, cb = strongest_colour(a, box, ia), strongest_colour(b, box, ib)
    figures["colour"] = max(abs(u - v) for u, v in zip(ca, cb))
    if figures["colour"] > COLOUR_SLACK:
        return (f"ink of colour {tuple(round(c) for c in ca)} on Linux, "
                f"{tuple(round(c) for c in cb)} under wine"), figures
    return None, figures


def frame(out, width, height, box, colour):
    x0, y0, x1, y1 = box
    x0, y0, x1, y1 = max(0, x0 - 1), max(0, y0 - 1), min(width - 1, x1), min(height - 1, y1)
    for x in range(x0, x1 + 1):
        for y in (y0, y1):
            out[3 * (width * y + x):3 * (width * y + x) + 3] = colour
    for y in range(y0, y1 + 1):
        for x in (x0, x1):
            out[3 * (width * y + x):3 * (width * y + x) + 3] = colour


def picture(a, diff, judged, styled):
    """The Linux capture in grey, each difference above NOISE in red (the brighter the larger),
    each patch framed in green where it passes and in magenta where it does not, the styled
    rectangles framed in blue."""
    width, height = a.size
    out = bytearray(3 * width * height)
    for i in range(width * height):
        d = diff[i]
        if d > NOISE:
            out[3 * i:3 * i + 3] = bytes((127 + min(128, d), 0, 0))
        else:
            grey = 60 + sum(a.rgb[3 * i:3 * i + 3]) // 12
            out[3 * i:3 * i + 3] = bytes((grey, grey, grey))
    for x, y, w, h in styled:
        frame(out, width, height, (x, y, x + w, y + h), bytes((60, 120, 255)))
    for box, why in judged:
        frame(out, width, height, box, bytes((0, 220, 0)) if why is None else bytes((255, 0, 255)))
    return Image(width, height, out)


def compare(linux, wine, styled=()):
    """linux and wine compared; styled lists the rectangles (x, y, width, height) that the
    platform's style draws."""
    if linux.size != wine.size:
        return Result(False, f"the wine window is {wine.width} x {wine.height}, the Linux one "
                             f"{linux.width} x {linux.height}",
                      failures=["the sizes differ"])
    diff = differences(linux, wine, styled)
    styled_count = len({(x, y) for rx, ry, rw, rh in styled
                        for x in range(max(0, rx), min(linux.width, rx + rw))
                        for y in range(max(0, ry), min(linux.height, ry + rh))})
    # Shares of the pixels outside the styled rectangles.
    total = linux.width * linux.height - styled_count
    same = diff.count(0) - styled_count
    within = sum(1 for d in diff if d <= NOISE) - styled_count
    judged, failures = [], []
    worst = {"box": 0, "ink": 1.0, "matched": 1.0, "shape": 1.0, "blurred": 1.0, "colour": 0.0}
    faint = text = 0
    for box in patches(diff, linux.width):
        why, figures = judge(linux, wine, box, diff, styled)
        judged.append((box, why))
        if why:
            x0, y0, x1, y1 = box
            failures.append(f"x {x0}-{x1}, y {y0}-{y1}: {why}")
        elif "faint" in figures:
            faint += 1
        else:
            text += 1
            for key in ("box", "ink", "colour"):
                worst[key] = max(worst[key], figures[key])
            for key in ("matched", "shape", "blurred"):
                worst[key] = min(worst[key], figures[key])
    text_pixels = sum((x1 - x0) * (y1 - y0) for (x0, y0, x1, y1), why in judged)
    summary = (f"{linux.width} x {linux.height}, {100 * same / total:.2f} % of the pixels the "
               f"same and {100 * within / total:.2f} % within {NOISE} outside the styled "
               f"rectangles, "
               f"{styled_count} pixels styled; {faint} faint patches, {text} "
               f"patches of text passing (at worst: ink boxes {worst['box']} px apart, ink "
               f"amounts a factor {worst['ink']:.2f}, {100 * worst['matched']:.0f} % matched, "
               f"shapes {worst['shape']:.2f} ({worst['blurred']:.2f} blurred), colours "
               f"{worst['colour']:.0f} apart), all "
               f"patches {100 * text_pixels / total:.1f} % of the window")
    if failures:
        summary += f"; {len(failures)} patches do not pass: " + "; ".join(failures[:10])
        if len(failures) > 10:
            summary += f"; and {len(failures) - 10} more"
    return Result(not failures, summary, picture(linux, diff, judged, styled),
                  dict(worst, same=same / total, within=within / total, faint=faint,
                       text=text), failures, judged)

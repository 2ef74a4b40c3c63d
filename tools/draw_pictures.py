#!/usr/bin/python3
"""Draws the illustrations of the lesson on one-dimensional arrays.

Run from anywhere with Debian's Python 3 and Pillow (package python3-pil):

    /usr/bin/python3 tools/draw_pictures.py

The pictures and the list pictures.tsv (file name, display width and
height in twips) are written into content/lesson/pictures/.  Nothing
random is used, so every run produces the same files.
"""

import math
import os
import sys
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "content", "lesson", "pictures")

S = 4                  # shapes are drawn S times larger and scaled down
TWIPS_PER_PIXEL = 15
JPEG_QUALITY = 85
MARGIN = 20

# ---------------------------------------------------------------- colours

BG = (255, 255, 255)
INK = (30, 42, 56)
TITLE = (24, 58, 104)
RULE = (170, 196, 226)
MUTED = (96, 110, 128)
CELL = (214, 232, 250)
CELL_LINE = (58, 110, 165)
BLUE = (34, 86, 158)
GREEN = (34, 120, 48)
GREEN_BG = (210, 238, 212)
RED = (200, 36, 36)
RED_BG = (253, 226, 226)
ORANGE = (196, 104, 0)
ORANGE_BG = (255, 236, 200)
CODE_BG = (243, 245, 249)
CODE_LINE = (196, 205, 218)
PALE = (240, 243, 247)
PALE_LINE = (176, 186, 200)
TERMINAL = (232, 226, 246)
TERMINAL_LINE = (112, 92, 160)

# ------------------------------------------------------------------ fonts

LIBERATION = "/usr/share/fonts/truetype/liberation"
DEJAVU = "/usr/share/fonts/truetype/dejavu"
FONT_FILES = {
    "sans": [(LIBERATION, "LiberationSans-Regular.ttf"),
             (DEJAVU, "DejaVuSans.ttf")],
    "sans-bold": [(LIBERATION, "LiberationSans-Bold.ttf"),
                  (DEJAVU, "DejaVuSans-Bold.ttf")],
    "sans-italic": [(LIBERATION, "LiberationSans-Italic.ttf"),
                    (DEJAVU, "DejaVuSans-Oblique.ttf")],
    "serif-bold": [(LIBERATION, "LiberationSerif-Bold.ttf"),
                   (DEJAVU, "DejaVuSerif-Bold.ttf")],
    "mono": [(LIBERATION, "LiberationMono-Regular.ttf"),
             (DEJAVU, "DejaVuSansMono.ttf")],
    "mono-bold": [(LIBERATION, "LiberationMono-Bold.ttf"),
                  (DEJAVU, "DejaVuSansMono-Bold.ttf")],
}


@lru_cache(maxsize=None)
def font(kind, size):
    for folder, name in FONT_FILES[kind]:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            return ImageFont.truetype(path, size)
    sys.exit("draw_pictures: no font file found for '%s'" % kind)


# ----------------------------------------------------------------- canvas

class Canvas:
    """A picture in logical pixels.

    Shapes go to a supersampled layer that is scaled down at the end, so
    lines and curves are smooth.  Text is drawn afterwards at the final
    size (FreeType anti-aliasing), and shapes marked top=True are laid
    over the text (for example strike-through lines).
    """

    def __init__(self, width, height, title=None):
        self.w, self.h = width, height
        self.base = Image.new("RGB", (width * S, height * S), BG)
        self.over = Image.new("RGBA", (width * S, height * S), BG + (0,))
        self.texts = []
        self.problems = []
        if title:
            self.text(MARGIN, 12, title, font("sans-bold", 20), TITLE)
            self.line([(MARGIN, 42), (width - MARGIN, 42)], RULE, 2)

    # -- shapes
    def _draw(self, top):
        return ImageDraw.Draw(self.over if top else self.base)

    @staticmethod
    def _col(colour, top):
        if colour is None or not top:
            return colour
        return tuple(colour) + (255,)

    @staticmethod
    def _pts(points):
        return [(round(x * S), round(y * S)) for x, y in points]

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=2,
             radius=0, top=False):
        if x0 < 0 or y0 < 0 or x1 > self.w or y1 > self.h:
            self.problems.append("box outside the picture: %r"
                                 % ((x0, y0, x1, y1),))
        box = [round(x0 * S), round(y0 * S), round(x1 * S), round(y1 * S)]
        draw = self._draw(top)
        wid = round(width * S) if outline else 0
        if radius:
            draw.rounded_rectangle(box, round(radius * S),
                                   fill=self._col(fill, top),
                                   outline=self._col(outline, top), width=wid)
        else:
            draw.rectangle(box, fill=self._col(fill, top),
                           outline=self._col(outline, top), width=wid)

    def line(self, points, fill, width=2, top=False):
        self._draw(top).line(self._pts(points), fill=self._col(fill, top),
                             width=round(width * S), joint="curve")

    def dashed(self, p0, p1, fill, width=2, dash=7, gap=5, top=False):
        (x0, y0), (x1, y1) = p0, p1
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        pos = 0.0
        while pos < length:
            end = min(pos + dash, length)
            self.line([(x0 + ux * pos, y0 + uy * pos),
                       (x0 + ux * end, y0 + uy * end)], fill, width, top)
            pos += dash + gap

    def dashed_rect(self, x0, y0, x1, y1, fill, outline, width=2):
        if fill:
            self.rect(x0, y0, x1, y1, fill=fill)
        for p0, p1 in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)),
                       ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
            self.dashed(p0, p1, outline, width)

    def polygon(self, points, fill=None, outline=None, width=2, top=False):
        draw = self._draw(top)
        draw.polygon(self._pts(points), fill=self._col(fill, top))
        if outline:
            self.line(list(points) + [points[0], points[1]], outline, width,
                      top)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=2):
        self._draw(False).ellipse(
            [round(x0 * S), round(y0 * S), round(x1 * S), round(y1 * S)],
            fill=fill, outline=outline, width=round(width * S))

    def arrow(self, points, fill, width=2, head=10, top=False):
        """A polyline with an arrow head at its last point."""
        points = [tuple(p) for p in points]
        tip = points[-1]
        # the point on the polyline at distance `head` before the tip
        # gives the direction of the head
        back, rest = self._walk_back(points, head)
        angle = math.atan2(tip[1] - back[1], tip[0] - back[0])
        # shorten the line so that its end stays under the head
        cut, kept = self._walk_back(points, head * 0.7)
        self.line(kept + [cut], fill, width, top)
        half = head * 0.45
        bx = tip[0] - head * math.cos(angle)
        by = tip[1] - head * math.sin(angle)
        nx, ny = -math.sin(angle) * half, math.cos(angle) * half
        self.polygon([tip, (bx + nx, by + ny), (bx - nx, by - ny)], fill,
                     top=top)

    @staticmethod
    def _walk_back(points, dist):
        """Point at distance dist before the end, and the points before it."""
        remaining = dist
        for i in range(len(points) - 1, 0, -1):
            (xa, ya), (xb, yb) = points[i - 1], points[i]
            seg = math.hypot(xb - xa, yb - ya)
            if seg >= remaining and seg > 0:
                t = remaining / seg
                return (xb - (xb - xa) * t, yb - (yb - ya) * t), points[:i]
            remaining -= seg
        return points[0], points[:1]

    def curve_arrow(self, p0, control, p1, fill, width=2, head=10, steps=40):
        pts = []
        for k in range(steps + 1):
            t = k / steps
            a, b, c = (1 - t) ** 2, 2 * t * (1 - t), t ** 2
            pts.append((a * p0[0] + b * control[0] + c * p1[0],
                        a * p0[1] + b * control[1] + c * p1[1]))
        self.arrow(pts, fill, width, head)

    def double_arrow(self, p0, p1, fill, width=2, head=9):
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        self.arrow([mid, p1], fill, width, head)
        self.arrow([mid, p0], fill, width, head)

    # -- text
    def text(self, x, y, s, fnt, fill=INK, anchor="la"):
        x, y = round(x), round(y)
        left, top, right, bottom = fnt.getbbox(s, anchor=anchor)
        box = (x + left, y + top, x + right, y + bottom)
        if (box[0] < 2 or box[1] < 2 or
                box[2] > self.w - 2 or box[3] > self.h - 2):
            self.problems.append("text outside the picture: %r %r" % (s, box))
        if s.strip():
            for other, other_s in self.texts_boxes():
                if (box[0] < other[2] - 1 and other[0] < box[2] - 1 and
                        box[1] < other[3] - 1 and other[1] < box[3] - 1):
                    self.problems.append("texts overlap: %r / %r"
                                         % (s, other_s))
        self.texts.append((x, y, s, fnt, fill, anchor, box))
        return box

    def texts_boxes(self):
        return [(t[6], t[2]) for t in self.texts if t[2].strip()]

    def segments(self, x, y, parts, fnt, anchor="ls"):
        """Text in several colours on one line; parts are (text, colour).

        Returns the (left, right) x of every part.  The anchor's first
        letter must be 'l'."""
        spans = []
        start = x
        whole = "".join(p for p, _ in parts)
        prefix = ""
        for piece, colour in parts:
            left = x + fnt.getlength(prefix)
            right = x + fnt.getlength(prefix + piece)
            if piece.strip():
                self.text(left, y, piece, fnt, colour, anchor)
            spans.append((left, right))
            prefix += piece
        assert start + fnt.getlength(whole) <= self.w
        return spans

    def lines_centred(self, cx, cy, lines, gap=1.25):
        """Lines given as (text, font, colour) centred around (cx, cy)."""
        heights = [f.size * gap for _, f, _ in lines]
        y = cy - sum(heights) / 2
        for (s, f, colour), h in zip(lines, heights):
            self.text(cx, y + h / 2, s, f, colour, anchor="mm")
            y += h

    # -- result
    def finish(self, name):
        if self.problems:
            for problem in self.problems:
                print("%s: %s" % (name, problem), file=sys.stderr)
            sys.exit("draw_pictures: fix the layout of " + name)
        img = self.base.resize((self.w, self.h), Image.LANCZOS)
        draw = ImageDraw.Draw(img)
        for x, y, s, fnt, fill, anchor, _ in self.texts:
            draw.text((x, y), s, font=fnt, fill=fill, anchor=anchor)
        over = self.over.resize((self.w, self.h), Image.LANCZOS)
        img = img.convert("RGBA")
        img.alpha_composite(over)
        return img.convert("RGB")


# ------------------------------------------------------ drawing helpers

def cells(c, x, y, values, cw=56, ch=48, fills=None, outlines=None,
          colours=None, size=22):
    """A row of array cells; returns the x of every cell's centre."""
    fills, outlines, colours = fills or {}, outlines or {}, colours or {}
    centres = []
    for i in range(len(values)):
        x0 = x + i * cw
        c.rect(x0, y, x0 + cw, y + ch, fill=fills.get(i, CELL),
               outline=CELL_LINE, width=2)
        centres.append(x0 + cw / 2)
    for i, colour in outlines.items():
        x0 = x + i * cw
        c.rect(x0, y, x0 + cw, y + ch, outline=colour, width=3)
    f = font("sans-bold", size)
    for i, v in enumerate(values):
        c.text(centres[i], y + ch / 2, str(v), f, colours.get(i, INK), "mm")
    return centres


def indices(c, centres, y, size=16, fill=MUTED, colours=None, labels=None):
    colours = colours or {}
    f = font("mono-bold", size)
    for i, cx in enumerate(centres):
        s = labels[i] if labels else str(i)
        c.text(cx, y, s, f, colours.get(i, fill), "mt")


def code_box(c, x, y, lines, size=15, pad=8, width=None, colours=None):
    """Monospace code on a light background; returns (right, bottom)."""
    f = font("mono", size)
    colours = colours or {}
    step = round(size * 1.45)
    w = width or max(f.getlength(s) for s in lines) + 2 * pad
    h = pad + (len(lines) - 1) * step + round(size * 1.2) + pad
    c.rect(x, y, x + w, y + h, fill=CODE_BG, outline=CODE_LINE, width=1,
           radius=5)
    for k, s in enumerate(lines):
        if s.strip():
            c.text(x + pad, y + pad + k * step, s, f,
                   colours.get(k, INK), "la")
    return x + w, y + h


def label_box(c, cx, cy, s, fnt, colour, fill, pad_x=10, height=30):
    w = fnt.getlength(s) + 2 * pad_x
    c.rect(cx - w / 2, cy - height / 2, cx + w / 2, cy + height / 2,
           fill=fill, outline=colour, width=2, radius=6)
    c.text(cx, cy, s, fnt, colour, "mm")
    return cx - w / 2, cy - height / 2, cx + w / 2, cy + height / 2


def table(c, x, y, widths, rows, header_h=32, row_h=30, aligns=None):
    """rows: list of rows, each a list of (text, font, colour); the first
    row is the header."""
    total = sum(widths)
    aligns = aligns or ["c"] * len(widths)
    yy = y
    for r, row in enumerate(rows):
        h = header_h if r == 0 else row_h
        if r == 0:
            fill = CELL
        else:
            fill = BG if r % 2 else (246, 249, 253)
        c.rect(x, yy, x + total, yy + h, fill=fill)
        xx = x
        for k, (s, f, colour) in enumerate(row):
            if aligns[k] == "l" and r > 0:
                c.text(xx + 10, yy + h / 2, s, f, colour, "lm")
            else:
                c.text(xx + widths[k] / 2, yy + h / 2, s, f, colour, "mm")
            xx += widths[k]
        yy += h
    # grid
    c.rect(x, y, x + total, yy, outline=CELL_LINE, width=2)
    xx = x
    for w in widths[:-1]:
        xx += w
        c.line([(xx, y), (xx, yy)], CELL_LINE, 1)
    line_y = y + header_h
    for _ in rows[1:]:
        c.line([(x, line_y), (x + total, line_y)], CELL_LINE, 1)
        line_y += row_h
    return yy


def fc_box(c, cx, y0, w, h, lines, fill=CELL, outline=CELL_LINE):
    c.rect(cx - w / 2, y0, cx + w / 2, y0 + h, fill=fill, outline=outline,
           width=2, radius=5)
    c.lines_centred(cx, y0 + h / 2, lines)


def fc_diamond(c, cx, cy, hw, hh, lines):
    c.polygon([(cx, cy - hh), (cx + hw, cy), (cx, cy + hh), (cx - hw, cy)],
              fill=ORANGE_BG, outline=ORANGE, width=2)
    c.lines_centred(cx, cy, lines)


def fc_terminal(c, cx, cy, w, s):
    h = 28
    c.rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, fill=TERMINAL,
           outline=TERMINAL_LINE, width=2, radius=h / 2)
    c.text(cx, cy, s, font("sans-bold", 15), INK, "mm")


def role(s):
    return (s, font("sans", 14), MUTED)


def code(s, size=16):
    return (s, font("mono-bold", size), INK)


# --------------------------------------------------------------- pictures

def g01():
    c = Canvas(540, 320, "Деклариране на масив")
    mono20 = font("mono-bold", 20)
    c.text(MARGIN, 70, "Общ вид:", font("sans", 16), MUTED, "ls")
    c.segments(110, 70, [("тип", BLUE), (" ", INK), ("име", GREEN),
                         ("[", INK), ("размер", ORANGE), ("];", INK)], mono20)
    c.text(MARGIN, 166, "Пример:", font("sans", 16), MUTED, "ls")

    big = font("mono-bold", 44)
    parts = [("int", BLUE), (" ", INK), ("a", GREEN), ("[", INK),
             ("5", ORANGE), ("];", INK)]
    whole = "".join(p for p, _ in parts)
    x0 = 270 - big.getlength(whole) / 2
    base = 166
    tints = {BLUE: CELL, GREEN: GREEN_BG, ORANGE: ORANGE_BG}
    prefix = ""
    boxes = []
    for piece, colour in parts:
        left = x0 + big.getlength(prefix)
        right = x0 + big.getlength(prefix + piece)
        if colour in tints:
            c.rect(left - 5, base - 40, right + 5, base + 10,
                   fill=tints[colour], outline=colour, width=2, radius=6)
            boxes.append(((left + right) / 2, colour))
        prefix += piece
    c.segments(x0, base, parts, big)

    labels = ["тип на елементите", "име на масива", "брой елементи"]
    targets = [105, 270, 435]
    lab = font("sans-bold", 16)
    for (cx, colour), text, tx in zip(boxes, labels, targets):
        c.arrow([(cx, base + 12), (tx, 236)], colour, 2, 10)
        label_box(c, tx, 254, text, lab, colour, tints[colour])
    c.text(270, 298, "Индексите на елементите са 0, 1, 2, 3 и 4.",
           font("sans", 15), MUTED, "mm")
    return c


def g02():
    c = Canvas(520, 310, "Елементи и индекси на масив")
    code_box(c, MARGIN, 54, ["int a[6] = {7, 3, 9, 1, 5, 8};"], size=16)
    values = [7, 3, 9, 1, 5, 8]
    x0, y0 = 150, 126
    centres = cells(c, x0, y0, values, fills={2: GREEN_BG},
                    outlines={2: GREEN}, colours={2: GREEN})
    small = font("mono", 14)
    for i, cx in enumerate(centres):
        c.text(cx, y0 - 6, "a[%d]" % i, small, GREEN if i == 2 else MUTED,
               "mb")
    indices(c, centres, y0 + 58, size=17, fill=BLUE, colours={2: GREEN})
    lab = font("sans-bold", 16)
    c.text(x0 - 14, y0 + 24, "стойност", lab, INK, "rm")
    c.text(x0 - 14, y0 + 67, "индекс", lab, BLUE, "rm")
    c.arrow([(centres[2], y0 + 82), (centres[2], 236)], GREEN, 2, 10)
    label_box(c, centres[2], 254, "a[2] = 9", font("mono-bold", 18), GREEN,
              GREEN_BG, pad_x=14, height=32)
    c.text(260, 292, "Третият елемент има индекс 2, защото броим от 0.",
           font("sans", 15), MUTED, "mm")
    return c


def g03():
    c = Canvas(540, 320, "Масивът в паметта")
    code_box(c, MARGIN, 54, ["int a[5] = {12, 5, 20, 7, 3};"], size=16)
    values = [12, 5, 20, 7, 3]
    x0, y0, cw, ch = 100, 136, 76, 48
    c.dashed_rect(x0 - 40, y0, x0, y0 + ch, PALE, PALE_LINE)
    c.dashed_rect(x0 + 5 * cw, y0, x0 + 5 * cw + 40, y0 + ch, PALE,
                  PALE_LINE)
    centres = cells(c, x0, y0, values, cw=cw, ch=ch)
    c.text(x0 - 20, y0 + ch / 2, "…", font("sans", 18), MUTED, "mm")
    c.text(x0 + 5 * cw + 20, y0 + ch / 2, "…", font("sans", 18), MUTED, "mm")
    name = font("mono", 15)
    for i, cx in enumerate(centres):
        c.text(cx, y0 - 6, "a[%d]" % i, name, BLUE, "mb")
    indices(c, centres, y0 + ch + 8, size=16, fill=INK,
            labels=[str(1000 + 4 * i) for i in range(5)])
    c.text(x0 - 44, y0 + ch + 8, "адрес", font("sans", 15), MUTED, "rt")
    by = y0 + ch + 40
    c.double_arrow((x0 + 2, by), (x0 + cw - 2, by), ORANGE, 2, 8)
    c.text(x0 + cw / 2, by + 8, "4 байта", font("sans-bold", 15), ORANGE, "mt")
    c.segments(210, by + 6, [("адрес на a[i] = ", INK), ("1000", BLUE),
                             (" + 4 · i", ORANGE)], font("mono", 16), "lm")
    c.text(270, 292, "Елементите са разположени последователно в паметта",
           font("sans-bold", 16), TITLE, "mm")
    return c


def g04():
    c = Canvas(540, 330, "Обхождане на масив с цикъл")
    code_box(c, MARGIN, 54, ["for (int i = 0; i < n; i++)",
                             "    cout << a[i] << ' ';"])
    values = [4, 8, 15, 16, 23, 42]
    x0, y0 = 120, 170
    centres = cells(c, x0, y0, values)
    for i in range(len(values) - 1):
        c.curve_arrow((centres[i] + 4, y0 - 4),
                      ((centres[i] + centres[i + 1]) / 2, y0 - 40),
                      (centres[i + 1] - 4, y0 - 4), GREEN, 2, 9)
    c.text(centres[0] - 2, y0 - 30, "i++", font("mono", 14), GREEN, "rm")
    indices(c, centres, y0 + 56)
    c.text(x0 - 14, y0 + 24, "a", font("mono-bold", 18), INK, "rm")
    c.text(x0 - 14, y0 + 56, "i", font("mono-bold", 16), MUTED, "rt")
    c.text(x0 + 6 * 56 + 12, y0 + 24, "n = 6", font("mono", 16), INK, "lm")
    ly = y0 + 92
    mono = font("mono-bold", 15)
    c.text(centres[0], ly, "i = 0", mono, GREEN, "mm")
    c.text(centres[5], ly, "i = n-1", mono, GREEN, "mm")
    c.arrow([(centres[0] + 34, ly), (centres[5] - 42, ly)], GREEN, 2, 10)
    c.segments(MARGIN, 306, [("Изход:  ", MUTED), ("4 8 15 16 23 42", INK)],
               font("mono", 16), "lm")
    return c


def g05():
    c = Canvas(540, 320, "Излизане извън границите на масива")
    code_box(c, MARGIN, 54, ["int a[5] = {2, 4, 6, 8, 10};",
                             "cout << a[5];   // грешка!"],
             colours={1: RED})
    x0, y0, cw = 90, 172, 60
    centres = cells(c, x0, y0, [2, 4, 6, 8, 10], cw=cw)
    bad_x = x0 + 5 * cw
    c.dashed_rect(bad_x, y0, bad_x + cw, y0 + 48, RED_BG, RED)
    c.text(bad_x + cw / 2, y0 + 24, "?", font("sans-bold", 22), RED, "mm")
    indices(c, centres + [bad_x + cw / 2], y0 + 56, colours={5: RED})
    lab = font("sans-bold", 17)
    label_box(c, bad_x + cw / 2 + 10, 122, "a[5] – извън масива!", lab, RED,
              RED_BG)
    c.arrow([(bad_x + cw / 2, 138), (bad_x + cw / 2, y0 - 3)], RED, 2, 10)
    by = y0 + 84
    c.line([(x0 + 2, by - 6), (x0 + 2, by), (x0 + 5 * cw - 2, by),
            (x0 + 5 * cw - 2, by - 6)], GREEN, 2)
    c.text(x0 + 2.5 * cw, by + 6, "допустими индекси: от 0 до 4",
           font("sans-bold", 15), GREEN, "mt")
    c.text(270, 302,
           "Последният елемент е a[4], защото индексите започват от 0.",
           font("sans", 15), MUTED, "mm")
    return c


def g06():
    c = Canvas(560, 370, "Сума на елементите на масив")
    values = [3, 8, 1, 9, 4]  # the example of task 1
    x0, y0 = 150, 58
    centres = cells(c, x0, y0, values, ch=46)
    c.text(x0 - 14, y0 + 23, "a", font("mono-bold", 18), INK, "rm")
    indices(c, centres, y0 + 52, size=15)
    # the box is a little wider than its longest line: the ")" keeps off the border
    code_box(c, MARGIN, 150, ["int s = 0;", "for (int i = 0; i < n; i++)",
                              "    s = s + a[i];"], pad=13)
    c.text(300, 158, "Стъпки:", font("sans-bold", 16), INK, "la")
    mono = font("mono", 15)
    s = 0
    y = 196
    for i, v in enumerate(values):
        new = s + v
        c.segments(300, y, [("i = %d:  s = " % i, INK), (str(s), MUTED),
                            (" + ", INK), (str(v), BLUE), (" = ", INK),
                            (str(new), GREEN)], mono)
        s = new
        y += 26
    label_box(c, 280, 336, "Сумата е s = %d" % s, font("sans-bold", 17),
              GREEN, GREEN_BG, pad_x=16, height=34)
    return c


def extreme(title, name, values, better, rule_line):
    c = Canvas(540, 340, title)
    best_i = 0
    history = []
    changed = set()
    for i, v in enumerate(values):
        if better(v, values[best_i]):
            best_i = i
            changed.add(i)
        history.append(values[best_i])
    changed.add(0)
    x0, y0 = 120, 94
    centres = cells(c, x0, y0, values, fills={best_i: GREEN_BG},
                    outlines={best_i: GREEN}, colours={best_i: GREEN})
    label_box(c, centres[best_i], 62, "%s = %d" % (name, values[best_i]),
              font("mono-bold", 16), GREEN, GREEN_BG, height=28)
    c.arrow([(centres[best_i], 76), (centres[best_i], y0 - 2)], GREEN, 2, 9)
    c.text(x0 - 14, y0 + 24, "a", font("mono-bold", 18), INK, "rm")
    indices(c, centres, y0 + 54, size=15)
    c.text(x0 - 14, y0 + 54, "i", font("mono-bold", 15), MUTED, "rt")
    hy = y0 + 88
    c.text(x0 - 14, hy, name, font("mono-bold", 16), INK, "rm")
    for i, cx in enumerate(centres):
        c.rect(cx - 22, hy - 13, cx + 22, hy + 13,
               fill=GREEN_BG if i in changed else PALE,
               outline=GREEN if i in changed else PALE_LINE, width=1, radius=4)
        c.text(cx, hy, str(history[i]),
               font("mono-bold" if i in changed else "mono", 16),
               GREEN if i in changed else MUTED, "mm")
    code_box(c, MARGIN, 216, ["%s = a[0];" % name,
                              "for (int i = 1; i < n; i++)",
                              "    if (%s) %s = a[i];" % (rule_line, name)])
    c.text(MARGIN, 318, "Започваме с %s = a[0]. Ако %s, присвояваме %s = a[i]."
           % (name, rule_line, name), font("sans", 15), INK, "lm")
    return c


def g07():
    return extreme("Най-голям елемент в масив", "maxV", [5, 12, 3, 17, 8, 10],
                   lambda a, b: a > b, "a[i] > maxV")


def g08():
    return extreme("Най-малък елемент в масив", "minV", [9, 4, 11, 6, 2, 7],
                   lambda a, b: a < b, "a[i] < minV")


def g09():
    c = Canvas(540, 320, "Аритметични оператори")
    head = font("sans-bold", 15)
    op = font("mono-bold", 19)
    word = font("sans", 15)
    ex = font("mono", 16)
    res = font("mono-bold", 16)
    rows = [[("Оператор", head, INK), ("Действие", head, INK),
             ("Пример", head, INK), ("Резултат", head, INK)]]
    for sign, meaning, a, b in (("+", "събиране", 7, 2),
                                ("-", "изваждане", 7, 2),
                                ("*", "умножение", 7, 2),
                                ("/", "деление (частно)", 7, 2),
                                ("%", "остатък от деление", 7, 2)):
        value = {"+": a + b, "-": a - b, "*": a * b, "/": a // b,
                 "%": a % b}[sign]
        rows.append([(sign, op, BLUE), (meaning, word, INK),
                     ("%d %s %d" % (a, sign, b), ex, INK),
                     (str(value), res, GREEN)])
    bottom = table(c, MARGIN, 56, [100, 190, 110, 100], rows,
                   aligns=["c", "l", "c", "c"])
    note = font("sans", 15)
    c.text(MARGIN, bottom + 24,
           "При цели числа / отрязва дробната част: 7 / 2 = 3.",
           note, INK, "lm")
    c.text(MARGIN, bottom + 48,
           "Операторът % дава остатъка: 7 % 2 = 1, защото 7 = 2 · 3 + 1.",
           note, INK, "lm")
    return c


def g10():
    c = Canvas(560, 360, "Логически оператори")
    head = font("sans-bold", 15)
    op = font("mono-bold", 18)
    word = font("sans", 15)
    rows = [[("Оператор", head, INK), ("Наименование", head, INK),
             ("Резултат", head, INK)],
            [("&&", op, BLUE), ("логическо И", word, INK),
             ("true, само ако и двете условия са true", word, INK)],
            [("||", op, BLUE), ("логическо ИЛИ", word, INK),
             ("true, ако поне едно от условията е true", word, INK)],
            [("!", op, BLUE), ("логическо НЕ", word, INK),
             ("обръща стойността: !true е false", word, INK)]]
    bottom = table(c, MARGIN, 54, [100, 130, 290], rows, header_h=28,
                   row_h=28, aligns=["c", "l", "l"])
    c.text(MARGIN, bottom + 22, "Таблица на истинност", font("sans-bold", 16),
           TITLE, "lm")
    mono_h = font("mono-bold", 16)
    mono = font("mono-bold", 15)

    def val(b):
        return ("true", mono, GREEN) if b else ("false", mono, RED)

    truth = [[("A", mono_h, INK), ("B", mono_h, INK), ("A && B", mono_h, BLUE),
              ("A || B", mono_h, BLUE), ("!A", mono_h, BLUE)]]
    for a in (False, True):
        for b in (False, True):
            truth.append([val(a), val(b), val(a and b), val(a or b),
                          val(not a)])
    table(c, 40, bottom + 40, [96, 96, 96, 96, 96], truth, header_h=28,
          row_h=26)
    return c


def draw_loop_start(c, cx):
    """The common start of the for and while flowcharts: start, set-up, condition."""
    fc_terminal(c, cx, 66, 110, "начало")
    c.arrow([(cx, 80), (cx, 94)], INK)
    fc_box(c, cx, 94, 170, 44, [role("инициализация"), code("i = 0")])
    c.arrow([(cx, 138), (cx, 156)], INK)
    fc_diamond(c, cx, 194, 84, 38, [role("условие"), code("i < n")])


def g11():
    c = Canvas(540, 380, "Цикъл for – блок-схема")
    cx = 200
    draw_loop_start(c, cx)
    c.arrow([(cx, 232), (cx, 250)], INK)
    c.text(cx + 8, 241, "да", font("sans-bold", 14), GREEN, "lm")
    fc_box(c, cx, 250, 170, 44, [role("тяло на цикъла"),
                                 code("cout << a[i];", 15)])
    c.arrow([(cx, 294), (cx, 312)], INK)
    fc_box(c, cx, 312, 170, 44, [role("стъпка"), code("i++")])
    c.arrow([(cx - 85, 334), (60, 334), (60, 194), (cx - 84, 194)], INK)
    c.arrow([(cx + 84, 194), (372, 194)], INK)
    c.text(cx + 96, 188, "не", font("sans-bold", 14), RED, "lb")
    fc_terminal(c, 420, 194, 96, "край")
    code_box(c, 318, 228, ["for (int i = 0;", "     i < n;",
                           "     i++)", "{", "    cout << a[i];", "}"])
    return c


def g12():
    c = Canvas(540, 400, "Цикъл while – блок-схема")
    cx = 200
    draw_loop_start(c, cx)
    c.arrow([(cx, 232), (cx, 252)], INK)
    c.text(cx + 8, 242, "да", font("sans-bold", 14), GREEN, "lm")
    fc_box(c, cx, 252, 170, 70, [role("тяло на цикъла"),
                                 code("cout << a[i];", 15), code("i++;", 15)])
    c.arrow([(cx - 85, 287), (60, 287), (60, 194), (cx - 84, 194)], INK)
    c.arrow([(cx + 84, 194), (372, 194)], INK)
    c.text(cx + 96, 188, "не", font("sans-bold", 14), RED, "lb")
    fc_terminal(c, 420, 194, 96, "край")
    code_box(c, 330, 224, ["int i = 0;", "while (i < n)", "{",
                           "    cout << a[i];", "    i++;", "}"])
    c.text(MARGIN, 384,
           "Условието се проверява преди всяко изпълнение на тялото.",
           font("sans", 15), MUTED, "lm")
    return c


def g13():
    c = Canvas(540, 330, "Размяна на първия и последния елемент")
    values = [3, 8, 6, 1, 9]
    x0 = 160
    lab = font("sans-bold", 16)
    y1 = 102
    marks = {0: ORANGE_BG, 4: ORANGE_BG}
    centres = cells(c, x0, y1, values, fills=marks,
                    outlines={0: ORANGE, 4: ORANGE})
    c.text(x0 - 16, y1 + 24, "преди:", lab, INK, "rm")
    mid = (centres[0] + centres[4]) / 2
    c.curve_arrow((centres[0], y1 - 4), (mid, y1 - 56),
                  (centres[4], y1 - 4), ORANGE, 2, 11)
    c.curve_arrow((centres[4], y1 + 52), (mid, y1 + 108),
                  (centres[0], y1 + 52), ORANGE, 2, 11)
    small = font("mono", 14)
    c.text(centres[0], y1 - 6, "a[0]", small, MUTED, "rb")
    c.text(centres[4] + 4, y1 - 6, "a[n-1]", small, MUTED, "lb")
    c.text(centres[2], y1 + 92, "a[0] и a[n-1] си разменят стойностите",
           font("sans-bold", 15),
           ORANGE, "mt")
    y2 = 226
    after = values[:]
    after[0], after[-1] = after[-1], after[0]
    cells(c, x0, y2, after, fills={0: GREEN_BG, 4: GREEN_BG},
          outlines={0: GREEN, 4: GREEN}, colours={0: GREEN, 4: GREEN})
    c.text(x0 - 16, y2 + 24, "след:", lab, INK, "rm")
    c.text(270, 304, "Останалите елементи не се променят.", font("sans", 15),
           MUTED, "mm")
    return c


def g14():
    c = Canvas(540, 380, "Цикъл do-while – блок-схема")
    cx = 200
    fc_terminal(c, cx, 66, 110, "начало")
    c.arrow([(cx, 80), (cx, 94)], INK)
    fc_box(c, cx, 94, 170, 44, [role("инициализация"), code("i = 0")])
    c.arrow([(cx, 138), (cx, 158)], INK)
    fc_box(c, cx, 158, 170, 70, [role("тяло на цикъла"),
                                 code("cout << a[i];", 15), code("i++;", 15)])
    c.arrow([(cx, 228), (cx, 246)], INK)
    fc_diamond(c, cx, 284, 84, 38, [role("условие"), code("i < n")])
    c.arrow([(cx - 84, 284), (60, 284), (60, 193), (cx - 85, 193)], INK)
    c.text(70, 278, "да", font("sans-bold", 14), GREEN, "lb")
    c.arrow([(cx, 322), (cx, 342)], INK)
    c.text(cx + 8, 332, "не", font("sans-bold", 14), RED, "lm")
    fc_terminal(c, cx, 356, 96, "край")
    code_box(c, 330, 70, ["int i = 0;", "do", "{", "    cout << a[i];",
                          "    i++;", "} while (i < n);"])
    warn = font("sans-bold", 15)
    c.text(330, 262, "Тялото се изпълнява", warn, ORANGE, "lm")
    c.text(330, 284, "поне веднъж!", warn, ORANGE, "lm")
    return c


def g15():
    c = Canvas(540, 320, "Средна стойност на елементите")
    values = [6, 9, 4, 7, 8]
    x0, y0 = 130, 58
    centres = cells(c, x0, y0, values, ch=46)
    c.text(x0 - 14, y0 + 23, "a", font("mono-bold", 18), INK, "rm")
    c.text(x0 + 5 * 56 + 14, y0 + 23, "n = 5", font("mono", 16), INK, "lm")
    indices(c, centres, y0 + 52, size=15)
    total = sum(values)
    mono = font("mono", 16)
    c.segments(MARGIN, 160, [("средно = ", INK), ("сума", BLUE),
                             (" / ", INK), ("n", ORANGE)],
               font("mono-bold", 17), "lm")
    c.segments(MARGIN, 190, [("s = " + " + ".join(map(str, values)) + " = ",
                              INK), (str(total), BLUE)], mono, "lm")
    c.segments(MARGIN, 218, [("средно = s / n = %d / 5 = " % total, INK),
                             ("6.8", GREEN)], mono, "lm")
    c.rect(MARGIN, 244, 520, 304, fill=ORANGE_BG, outline=ORANGE, width=2,
           radius=6)
    c.text(MARGIN + 12, 260, "Внимание: при цели числа 34 / 5 дава 6!",
           font("sans-bold", 15), ORANGE, "lm")
    c.text(MARGIN + 12, 286, "double avg = (double) s / n;   // 6.8",
           font("mono", 15), INK, "lm")
    return c


def g16():
    c = Canvas(560, 380, "Размяна чрез помощна променлива t")
    x0, cw, ch = 236, 44, 42
    tx = 490
    states = []
    a = [3, 8, 6, 1, 9]
    t = None
    states.append(("преди:", a[:], t, None))
    t = a[0]
    states.append(("1) t = a[0];", a[:], t, "t"))
    a[0] = a[-1]
    states.append(("2) a[0] = a[n-1];", a[:], t, 0))
    a[-1] = t
    states.append(("3) a[n-1] = t;", a[:], t, 4))
    small = font("mono", 14)
    for i in range(5):
        c.text(x0 + i * cw + cw / 2, 60, "a[%d]" % i, small, MUTED, "mt")
    c.text(tx + 22, 60, "t", font("mono-bold", 15), MUTED, "mt")
    for k, (label, arr, tv, changed) in enumerate(states):
        y = 84 + k * 66
        if k == 0:
            c.text(MARGIN, y + ch / 2, label, font("sans-bold", 16), INK, "lm")
        else:
            c.text(MARGIN, y + ch / 2, label, font("mono-bold", 15), BLUE,
                   "lm")
        fills = {changed: GREEN_BG} if isinstance(changed, int) else {}
        outl = {changed: GREEN} if isinstance(changed, int) else {}
        cells(c, x0, y, arr, cw=cw, ch=ch, fills=fills, outlines=outl,
              colours={i: GREEN for i in fills}, size=20)
        t_new = changed == "t"
        c.rect(tx, y, tx + 44, y + ch,
               fill=GREEN_BG if t_new else ORANGE_BG,
               outline=GREEN if t_new else ORANGE, width=2, radius=6)
        c.text(tx + 22, y + ch / 2, "?" if tv is None else str(tv),
               font("sans-bold", 20),
               GREEN if t_new else (MUTED if tv is None else INK), "mm")
    c.text(MARGIN, 356,
           "Без t стойността на a[0] би се загубила при втората стъпка.",
           font("sans", 15), MUTED, "lm")
    return c


def g17():
    c = Canvas(540, 400, "Сума от цифрите на числото 4271")
    head = font("mono-bold", 15)
    num = font("mono", 16)
    dig = font("mono-bold", 17)
    rows = [[("x", head, INK), ("x % 10", head, INK), ("sumC", head, INK),
             ("x / 10", head, INK)]]
    x = 4271
    total = 0
    while x > 0:
        total += x % 10
        rows.append([(str(x), num, INK), (str(x % 10), dig, GREEN),
                     (str(total), dig, BLUE), (str(x // 10), num, INK)])
        x //= 10
    bottom = table(c, 45, 54, [100, 110, 130, 110], rows, header_h=30,
                   row_h=28)
    c.text(MARGIN, bottom + 20,
           "При x = 0 цикълът спира: sumC = 1 + 7 + 2 + 4 = %d – четно." % total,
           font("sans", 15), INK, "lm")
    code_box(c, MARGIN, bottom + 40,
             ["int x = a[i];              // kopie na elementa",
              "int sumC = 0;", "while (x > 0) {",
              "    sumC = sumC + x % 10;  // poslednata tsifra",
              "    x = x / 10;            // premahvame ya", "}"],
             size=14)
    return c


def g18():
    c = Canvas(540, 340, "Решето на Ератостен (числата от 2 до 30)")
    cols, cw, ch = 10, 42, 40
    x0, y0 = 60, 58
    primes = [n for n in range(2, 31)
              if all(n % d for d in range(2, int(n ** 0.5) + 1))]
    big = font("sans-bold", 17)
    for k, n in enumerate(range(2, 31)):
        r, col = divmod(k, cols)
        x, y = x0 + col * cw, y0 + r * ch
        if n in primes:
            c.rect(x, y, x + cw, y + ch, fill=GREEN_BG, outline=GREEN, width=2)
            c.text(x + cw / 2, y + ch / 2, str(n), big, GREEN, "mm")
        else:
            c.rect(x, y, x + cw, y + ch, fill=PALE, outline=PALE_LINE, width=1)
            c.text(x + cw / 2, y + ch / 2, str(n), big, MUTED, "mm")
            c.line([(x + 8, y + ch - 8), (x + cw - 8, y + 8)], RED, 2,
                   top=True)
    # outlines of the prime cells again, so neighbours do not cover them
    for k, n in enumerate(range(2, 31)):
        if n in primes:
            r, col = divmod(k, cols)
            x, y = x0 + col * cw, y0 + r * ch
            c.rect(x, y, x + cw, y + ch, outline=GREEN, width=2)
    ly = y0 + 3 * ch + 30
    c.rect(60, ly - 11, 82, ly + 11, fill=GREEN_BG, outline=GREEN, width=2)
    c.text(92, ly, "просто число", font("sans", 15), INK, "lm")
    c.rect(250, ly - 11, 272, ly + 11, fill=PALE, outline=PALE_LINE, width=1)
    c.line([(254, ly + 7), (268, ly - 7)], RED, 2, top=True)
    c.text(282, ly, "съставно число (зачеркнато)", font("sans", 15), INK, "lm")
    text = font("sans", 15)
    c.text(MARGIN, ly + 38,
           "Зачеркваме кратните на 2, 3 и 5 (без самите числа 2, 3 и 5).",
           text, INK, "lm")
    c.text(MARGIN, ly + 62,
           "Следващото просто число е 7, но 7 · 7 = 49 > 30, затова спираме.",
           text, INK, "lm")
    c.text(MARGIN, ly + 86, "Остават простите числа: " +
           ", ".join(map(str, primes)) + ".", font("sans-bold", 15), GREEN,
           "lm")
    return c


def g19():
    c = Canvas(540, 350, "Линейно търсене на стойност")
    c.segments(MARGIN, 66, [("Търсим ", INK), ("x = 6", BLUE)],
               font("sans-bold", 17), "lm")
    values = [4, 9, 2, 6, 1, 7]
    found = values.index(6)
    x0, y0 = 120, 112
    fills = {found: GREEN_BG}
    colours = {found: GREEN}
    for i in range(found + 1, len(values)):
        fills[i] = PALE
        colours[i] = MUTED
    centres = cells(c, x0, y0, values, fills=fills, outlines={found: GREEN},
                    colours=colours)
    for i in range(found):
        c.curve_arrow((centres[i] + 4, y0 - 4),
                      ((centres[i] + centres[i + 1]) / 2, y0 - 38),
                      (centres[i + 1] - 4, y0 - 4), MUTED, 2, 9)
    c.text(x0 - 14, y0 + 24, "a", font("mono-bold", 18), INK, "rm")
    indices(c, centres, y0 + 56, colours={found: GREEN})
    c.text(x0 - 14, y0 + 56, "i", font("mono-bold", 16), MUTED, "rt")
    qy = y0 + 92
    c.text(x0 - 14, qy, "a[i] == x ?", font("mono", 14), INK, "rm")
    yes_no = font("sans-bold", 15)
    for i in range(found + 1):
        if i == found:
            c.text(centres[i], qy, "да", yes_no, GREEN, "mm")
        else:
            c.text(centres[i], qy, "не", yes_no, RED, "mm")
    box = label_box(c, centres[found], qy + 52,
                    "намерен при индекс %d" % found,
                    font("sans-bold", 16), GREEN, GREEN_BG, pad_x=14,
                    height=32)
    c.arrow([(centres[found], box[1] - 2), (centres[found], qy + 12)], GREEN,
            2, 9)
    code_box(c, MARGIN, 282, ["for (int i = 0; i < n; i++)",
                              "    if (a[i] == x) { pos = i; break; }"])
    return c


def sponsor():
    c = Canvas(300, 200)
    teal = (22, 110, 138)
    navy = (22, 44, 84)
    c.rect(4, 4, 296, 196, fill=(247, 251, 252), outline=(200, 222, 230),
           width=2, radius=12)
    # emblem: an open book with pixels rising from its pages
    ex, ey = 150, 58
    c.ellipse(ex - 40, ey - 40, ex + 40, ey + 40, fill=teal)
    white = (255, 255, 255)
    c.polygon([(ex - 26, ey + 2), (ex - 2, ey + 8), (ex - 2, ey + 26),
               (ex - 26, ey + 20)], fill=white)
    c.polygon([(ex + 26, ey + 2), (ex + 2, ey + 8), (ex + 2, ey + 26),
               (ex + 26, ey + 20)], fill=white)
    pixels = [(-12, -6, 7), (-3, -12, 7), (6, -8, 7), (-8, -20, 5),
              (3, -24, 5), (12, -18, 5), (-1, -31, 4)]
    for dx, dy, size in pixels:
        c.rect(ex + dx, ey + dy, ex + dx + size, ey + dy + size,
               fill=(255, 214, 102))
    c.text(150, 124, "проект", font("sans", 16), teal, "mm")
    c.text(150, 152, "„Електронен урок“", font("serif-bold", 24), navy, "mm")
    c.line([(80, 172), (220, 172)], (255, 190, 60), 2)
    c.text(150, 184, "свободен учебен материал", font("sans-italic", 14),
           teal, "mm")
    return c


PICTURES = [("grafika_g%02d" % n, f) for n, f in enumerate(
    [g01, g02, g03, g04, g05, g06, g07, g08, g09, g10, g11, g12, g13, g14,
     g15, g16, g17, g18, g19], start=1)] + [("grafika_w2", sponsor)]


def save(img, stem):
    if stem == "grafika_g02":
        name = stem + ".gif"
        pal = img.quantize(colors=128, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.NONE)
        pal.save(os.path.join(OUT_DIR, name), "GIF", optimize=False)
    else:
        name = stem + ".jpg"
        img.save(os.path.join(OUT_DIR, name), "JPEG", quality=JPEG_QUALITY,
                 optimize=True)
    return name


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    rows = ["file\twidth_twips\theight_twips"]
    for stem, make in PICTURES:
        img = make().finish(stem)
        name = save(img, stem)
        w, h = img.size
        rows.append("%s\t%d\t%d" % (name, w * TWIPS_PER_PIXEL,
                                    h * TWIPS_PER_PIXEL))
        size = os.path.getsize(os.path.join(OUT_DIR, name))
        print("%-16s %3d x %3d  %6d bytes" % (name, w, h, size))
    with open(os.path.join(OUT_DIR, "pictures.tsv"), "w", encoding="utf-8",
              newline="\n") as out:
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

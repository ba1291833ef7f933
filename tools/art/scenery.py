"""SVG shapes, and the props from which the screens' landscapes are put together.

A prop stands at (0, 0) and is about a hundred units tall; `put` places it.
"""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
INK = "#2b1d33"


def paint(fill, stroke, width, opacity):
    return (f'fill="{fill}"' + (f' stroke="{stroke}" stroke-width="{width}"' if stroke else "")
            + (f' opacity="{opacity}"' if opacity < 1 else ""))


def path(d, fill, stroke=None, width=5, opacity=1):
    return f'<path d="{d}" {paint(fill, stroke, width, opacity)}/>'


def line(d, stroke, width=5, opacity=1):
    return path(d, "none", stroke, width, opacity)


def rect(x, y, w, h, r, fill, stroke=None, width=5, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {paint(fill, stroke, width, opacity)}/>'


def ellipse(x, y, rx, ry, fill, stroke=None, width=5, opacity=1):
    return f'<ellipse cx="{x:.4g}" cy="{y:.4g}" rx="{rx:.4g}" ry="{ry:.4g}" {paint(fill, stroke, width, opacity)}/>'


def circle(x, y, r, *style, **named):
    return ellipse(x, y, r, r, *style, **named)


def group(name, art):
    return f'<g id="{name}">{art}</g>\n'


def put(art, x, y, scale=1, flip=False):
    return f'<g transform="translate({x:.0f} {y:.0f}) scale({-scale if flip else scale:.2f} {scale:.2f})">{art}</g>\n'


def vertical_gradient(name, top, bottom, *colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return (f'<defs><linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" '
            f'y2="{bottom}">{stops}</linearGradient></defs>')


def curve(points, closed=False):
    """A smooth path through the points."""
    count = len(points)
    at = (lambda i: points[i % count]) if closed else (lambda i: points[min(max(i, 0), count - 1)])
    d = f"M{points[0][0]:.0f} {points[0][1]:.0f}"
    for i in range(count if closed else count - 1):
        a, b, c, e = (complex(*at(i + k)) for k in (-1, 0, 1, 2))
        d += "C" + " ".join(f"{p.real:.0f} {p.imag:.0f}" for p in (b + (c - a) / 6, c - (e - b) / 6, c))
    return d + ("z" if closed else "")


def save(name, view, art, border=None):
    edges = f' data-border="{border}"' if border else ""
    (ASSETS / "art" / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}"{edges}>\n'
        f'<g stroke-linejoin="round" stroke-linecap="round">\n{art}</g>\n</svg>\n')


def shadow(width):
    return ellipse(3, 0, width, width * 0.28, INK, opacity=0.2)


def tree(leaf="#58b947", shade="#3c9440", light="#8fdc62"):
    return (shadow(38) + path("M-11 0q5-18 2-44H9q-3 26 3 44z", "#9a5a30", INK, 4)
            + path("M-30-34c-26-2-28-34-10-42-4-26 22-38 36-28 18-14 46 0 42 24 24 8 20 44-6 46-14 12-48 12-62 0z", leaf, INK, 4)
            + path("M-30-37q-10-1-15-9 18 6 28-2 22 10 36-6 22 2 26-20c14 12 6 36-14 37-14 11-46 11-61 0z", shade)
            + line("M-30-78q2-16 18-16M6-97q12-3 19 6", light, 5))


def pine(leaf="#2f8f5b", cap="#52b56e"):
    art = shadow(32) + rect(-6, -18, 12, 18, 2, "#7a4628", INK, 4)
    for y, w in ((-14, 38), (-44, 30), (-72, 21)):
        art += path(f"M{-w} {y}q{w} 12 {2 * w} 0L0 {y - 50}z", leaf, INK, 4)
        art += path(f"M{-w * .72:.0f} {y - 10}q8 6 {w * .45:.0f} -3q8 7 {w * .75:.0f} -7L0 {y - 46}z", cap)
    return art


def bush(leaf="#4fae45", berry="#f95a62"):
    return (shadow(36) + path("M-30 0c-16-6-10-28 4-27 2-20 30-24 38-6 20-6 32 24 16 33z", leaf, INK, 4)
            + "".join(circle(x, y, 3.5, berry) for x, y in ((-18, -13), (-4, -26), (14, -15))))


def rock(face="#a9b0c6", shade="#7d85a3", light="#dde2f0"):
    return (shadow(34) + path("M-30 0l3-24 17-16 25 4 15 20-2 16z", face, INK, 4)
            + path("M14-33l13 18-1 13H-6l16-12z", shade) + line("M-20-22l11-11", light, 4))


def flower(petal):
    petals = "".join(circle(x, y - 20, 5, petal) for x, y in ((0, -6), (6, -2), (4, 5), (-4, 5), (-6, -2)))
    return line("M0 0v-16", "#3c9440", 3) + petals + circle(0, -20, 3.5, "#ffc43a")


def tuft(colour):
    return line("M-8 0l-4-10M0 0v-14M8 0l4-10", colour, 3.5)


def mushroom():
    return (shadow(16) + rect(-6, -18, 12, 18, 5, "#fff3d6", INK, 3.5)
            + path("M-20-16c0-28 40-28 40 0z", "#f2434f", INK, 3.5) + circle(-7, -25, 3.5, "#fff") + circle(8, -23, 3, "#fff"))


def crystal(face, shade):
    shard = path("M-12 0l-4-48L0-72l16 24-4 48z", face, INK, 4) + path("M0-67l13 20-3 45H1z", shade) + line("M-8-46l5-9", "#fff", 3)
    return (shadow(36) + f'<g transform="translate(-14 0) rotate(-24) scale(.7)">{shard}</g>'
            f'<g transform="translate(15 0) rotate(22) scale(.6)">{shard}</g>' + shard)


def dead_tree():
    limbs = "M0 0q4-40-4-66l-14-22M0-34q22-6 28-36M-2-54q-20 0-30-14M-4-66l12-28"
    return shadow(22) + line(limbs, INK, 14) + line(limbs, "#5a4352", 6)


def snowman():
    return (shadow(28) + circle(0, -22, 24, "#fff", INK, 4) + circle(0, -56, 17, "#fff", INK, 4)
            + line("M-14-42q14 7 28 0l4 14", "#f2434f", 6) + path("M0-57l16 4-16 3z", "#ff8a2a")
            + line("M-6-61v1M5-62v1M0-26v1M0-15v1", INK, 4) + path("M-13-69l3-17h20l3 17z", "#4a74e0", INK, 4))


def crate():
    return (shadow(46) + rect(-38, -72, 76, 72, 7, "#e9a650", INK, 4) + rect(-27, -61, 54, 50, 2, "#cf8438", "#8a4b2a", 3)
            + line("M-24-14l48-44", "#8a4b2a", 13) + line("M-24-14l48-44", "#f5c070", 7))


def barrel():
    return (shadow(40) + path("M-28 0q-14-42 0-84h56q14 42 0 84z", "#b86e35", INK, 4)
            + line("M-11-82q-6 40 0 80M11-82q6 40 0 80", "#8a4b2a", 3) + line("M-32-64h64M-32-20h64", "#68708f", 7))


def hay():
    return (shadow(62) + rect(-56, -58, 112, 58, 13, "#f5cb55", INK, 4) + line("M-24-56v54M24-56v54", "#b0642f", 5)
            + line("M-46-42h12M-12-44h20M-8-26h20M34-34h12M-46-18h14M32-14h12", "#d9a032", 3))


def fence():
    rails = "".join(rect(-70, y, 140, 10, 3, "#d99a55", INK, 3.5) for y in (-44, -24))
    return rails + "".join(path(f"M{x - 7} 0v-52l7-8 7 8V0z", "#eab36e", INK, 3.5) for x in (-52, 0, 52))


def cottage(roof="#e8564a", ridge="#ff8f7a"):
    return (shadow(66) + rect(-48, -56, 96, 56, 3, "#fff0cf", INK, 4) + rect(20, -114, 16, 36, 2, "#a9b0c6", INK, 4)
            + path("M-62-50l22-48h80l22 48z", roof, INK, 4) + line("M-34-88h60M-42-70h34", ridge, 4)
            + path("M-32 0v-26c0-16 24-16 24 0V0z", "#9a5a30", INK, 4) + rect(10, -38, 24, 22, 4, "#ffe08a", INK, 4))


def windmill():
    sail = line("M0 0v-78", INK, 5) + rect(1, -78, 22, 56, 2, "#fffaf0", INK, 3.5)
    sails = "".join(f'<g transform="rotate({25 + 90 * i})">{sail}</g>' for i in range(4))
    return (shadow(48) + path("M-36 0l12-100h48L36 0z", "#fff0cf", INK, 4) + path("M12-98h10L33-2H16z", "#e6cc9c")
            + path("M-32-98L0-136l32 38z", "#e8564a", INK, 4) + path("M-11 0v-20c0-14 22-14 22 0V0z", "#9a5a30", INK, 4)
            + put(sails + circle(0, 0, 7, "#ffc43a", INK, 3.5), 0, -98))


def mountain(face, shade, cap, outline=None):
    shape = "M-130 0l70-104 18 10L0-160l46 72 16-8L130 0z"
    return (path(shape, face) + path("M0-160l46 72 16-8L130 0H24l-26-56 16-36z", shade)
            + path("M0-160l34 54-18-6-12 18-14-18-22 3z", cap) + (line(shape[:-1], outline, 4) if outline else ""))


def volcano(outline=INK):
    return (path("M-150 0q80-60 112-150h76Q70-60 150 0q-150 26-300 0z", "#5d4560", outline, 4)
            + path("M14-148h22Q68-60 144-1q-50 9-100 11Q40-80 14-148z", "#46334d")
            + path("M-38-150q-8 26-20 44 14 8 20-10 6 10-2 50 14 12 18-8l6-38q10 6 12 30 14 8 14-10 0-22 8-18 8 22 20 22 8-4-0-62z", "#ff7a2a")
            + ellipse(0, -150, 39, 10, "#ffd23e", outline, 4)
            + "".join(circle(x, y, r, "#8a7590", opacity=0.75) for x, y, r in ((4, -180, 16), (24, -202, 22), (58, -218, 27))))


def cloud(fill="#fff", shade="#dcefff"):
    return (path("M-80 0c-30-4-24-42 4-40 0-34 48-46 64-18 20-30 70-16 66 18 36-6 48 38 16 40z", fill)
            + path("M-80 0q-14-2-17-14 26 10 46 0 30 12 56 0 40 12 83-6Q88-1 70 0z", shade))

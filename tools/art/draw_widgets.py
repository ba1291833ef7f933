#!/usr/bin/env python3
"""Draws the widgets that come in several colours, and the logo, into assets/art."""

from scenery import INK, circle, group, line, path, rect, save, vertical_gradient

# Highlight, face, shade, lip.
COLOURS = {
    "green": ("#b6f57e", "#6fd23f", "#5abf35", "#35892c"),
    "orange": ("#ffe08a", "#ffab2e", "#fb9422", "#c25a1c"),
    "blue": ("#a8e2ff", "#4aaef5", "#3a9ae8", "#2a62b0"),
    "red": ("#ffb0a6", "#f75b52", "#e84747", "#a82a3c"),
    "purple": ("#dfb8ff", "#a970f0", "#975de2", "#633aa6"),
    "grey": ("#dcd8e8", "#a9a2bd", "#9a92b0", "#685f82"),
    "gold": ("#fff8c9", "#ffd23e", "#fbbf2c", "#c9801a"),
}
RARITIES = {"card_1": "green", "card_2": "blue", "card_3": "purple"}


def button(colour, sink):
    light, face, shade, lip = COLOURS[colour]
    return (rect(4, 12, 64, 59, 19, INK, opacity=0.25)
            + rect(3, 3 + sink, 66, 63 - sink, 18, lip, INK)
            + rect(5.5, 5.5 + sink, 61, 50, 15, shade)
            + rect(5.5, 5.5 + sink, 61, 42, 15, face)
            + line(f"M12 {20 + sink}q1-8 9-8h30", light, 4))


def disc(colour):
    light, face, shade, lip = COLOURS[colour]
    return (f'<ellipse cy="16" rx="47" ry="35" fill="{INK}" opacity=".25"/>'
            + path("M-42-5a42 38 0 0 1 84 0v10a42 38 0 0 1-84 0z", lip, INK)
            + f'<ellipse cy="-5" rx="39.5" ry="35.5" fill="{shade}"/>'
            + f'<ellipse cx="-1" cy="-8" rx="35" ry="30" fill="{face}"/>'
            + line("M-30-14q5-16 21-19", light, 5))


def framed(rim, rim_light, rim_shade, paper, paper_shade):
    studs = "".join(circle(x, y, 4, "#ffe08a", INK, 2.5) for x in (19, 109) for y in (19, 103))
    return (rect(4, 14, 120, 114, 30, INK, opacity=0.25)
            + rect(3, 3, 122, 119, 28, rim_shade, INK)
            + rect(5.5, 5.5, 117, 108, 25, rim)
            + line("M30 9.5h68", rim_light, 3)
            + rect(15, 15, 98, 92, 22, paper_shade, INK, 3.5)
            + rect(17, 22, 94, 83, 20, paper) + studs)


def ribbon(colour):
    light, face, shade, lip = COLOURS[colour]
    tail = (path("M52 22H4l14 26L4 75h48z", shade, INK) + path("M32 62l20 13V62z", lip, INK, 4))
    return (tail + f'<g transform="translate(240 0) scale(-1 1)">{tail}</g>'
            + rect(30, 3, 180, 60, 9, face, INK)
            + rect(33, 51, 174, 9.5, 5, shade) + line("M42 11h156", light, 3.5))


def panels():
    cards = {name: framed(COLOURS[c][1], COLOURS[c][0], COLOURS[c][3], "#fff3d6", "#ecd3a2")
             for name, c in RARITIES.items()}
    glow = "".join(rect(i, i, 128 - 2 * i, 128 - 2 * i, 40 - i, "#ffe95c", opacity=a)
                   for i, a in ((0, 0.25), (4, 0.45), (8, 1)))
    return {"wood": framed("#c9803c", "#efb36a", "#8a4b2a", "#fff3d6", "#ecd3a2"),
            "night": framed("#6f6294", "#9d90c2", "#463a66", "#3d3059", "#2f2447"),
            "glow": glow, **cards}


def plates():
    return {"dark": rect(2, 2, 44, 44, 20, INK, opacity=0.72),
            "inset": rect(1, 1, 46, 46, 16, "#d9b97f") + rect(1, 5, 46, 42, 15, "#f0dbac"),
            "sky": rect(2, 2, 44, 44, 16, "#8fd6f7", INK, 3.5),
            "paper": rect(2.5, 2.5, 43, 43, 16, "#e3d6c0", INK, 4.5) + rect(5, 9, 38, 34, 13, "#fffdf7"),
            "rim": rect(2.5, 2.5, 43, 43, 10, "none", INK)}


def rank(tier, light, face, shade):
    """A shield that gains wings and a crown as the ranks rise."""
    wing = path("M-24-22Q-44-24-60-38q-2 16 8 24l-7 1q3 13 15 16l-5 3q8 11 26 10z", light, INK, 4)
    art = wing + f'<g transform="scale(-1 1)">{wing}</g>' if tier >= 3 else ""
    if tier >= 5:
        art += path("M-20-34l-5-22 14 9L0-61l11 14 14-9-5 22z", "#ffd23e", INK, 4)
    return (art + path("M0-44q17 10 37 9C39 8 26 34 0 48-26 34-39 8-37-35q20 1 37-9z", face, INK)
            + path("M0-41q16 9 34 9C35 8 24 31 0 45z", shade)
            + line("M-29-25q-1 20 5 34", light, 4)
            + line("M-10-16C-25 3-14 19 0 19S25 3 10-16", INK, 15)
            + line("M-10-16C-25 3-14 19 0 19S25 3 10-16", light, 7))


def ranks():
    metals = {"bronze": ("#f5c08c", "#d4854a", "#b0642f"), "silver": ("#ffffff", "#cdd5e6", "#a3adc7"),
              "gold": ("#fff8c9", "#ffd23e", "#f0a81f"), "platinum": ("#f0ffff", "#9fe6f0", "#66bfd6"),
              "emerald": ("#c9ffd9", "#3fd480", "#22a860"), "solar": ("#fff3a6", "#ff8a2a", "#f2502b"),
              "epic": ("#f3d6ff", "#b55cf0", "#8638c4")}
    return {name: rank(i + 1, *metal) for i, (name, metal) in enumerate(metals.items())}


def league(number, colour):
    light, face, shade, lip = COLOURS[colour]
    numerals = ["M0-13v26", "M-8-13v26M8-13v26", "M-14-13v26M0-13v26M14-13v26",
                "M-16-13v26M-3-13l9 26 9-26", "M-11-13L0 13l11-26"]
    return (path("M0-44l38 22v44L0 44l-38-22v-44z", lip, INK)
            + path("M0-35l30 17v36L0 35l-30-17v-36z", face) + line("M-26-16L0-31", light, 3)
            + line(numerals[number - 1], INK, 13) + line(numerals[number - 1], "#fffaf0", 6))


def logo():
    strokes = {"E": "M44-42H0v84h44M0-2h34", "M": "M0 42v-84l31 48 31-48v84",
               "B": "M0-42v84h22c36 0 34-46-2-46H0h18c32 0 32-38 0-38z",
               "R": "M0 42v-84h20c36 0 36 46 0 46H0h20l26 38", "H": "M0-42v84M48-42v84M0 0h48",
               "O": "M32-42c-44 0-44 84 0 84s44-84 0-84z", "F": "M44-42H0v84M0 0h34"}
    places = [("E", -392, 14, -7), ("M", -314, 4, -5), ("B", -216, -4, -3), ("E", -134, -8, -2),
              ("R", -56, -10, 0), ("H", 26, -10, 1), ("O", 112, -7, 3), ("F", 338, 10, 7)]

    def word(paint, width, drop=0):
        return "".join(f'<g transform="translate({x} {y + drop}) rotate({turn})">'
                       f'{line(strokes[letter], paint, width)}</g>' for letter, x, y, turn in places)

    flames = ("M-380 10q-22-60 14-104 4 26 24 30 4-40 44-58-8 36 20 52 16-10 16-30 30 14 36 40 10-50 60-68"
              "-14 44 18 66 22-12 22-40 34 16 40 44 8-56 62-76-14 48 20 72 20-12 20-38 36 16 42 44 10-44 54-58"
              "-10 38 18 58 18-8 20-30 34 22 34 52l120 44z")
    bomb = (line("M272-52q6-30 32-26", INK, 14) + line("M272-52q6-30 32-26", "#e9cf9c", 6)
            + path("M254-66l34 12-8 24-34-12z", "#e8b23a", INK, 7)
            + circle(256, 8, 56, "#4b4470", INK, 9) + path("M304-8a50 50 0 0 1-84 52q70 6 84-52z", "#362f55")
            + line("M220 0q5-22 26-28", "#cfcbf0", 9)
            + path("M312-110l8 19 20-3-12 16 12 16-20-3-8 19-8-19-20 3 12-16-12-16 20 3z", "#ff8a2a", INK, 4)
            + circle(312, -78, 10, "#fff3a6"))
    return (vertical_gradient("hot", -50, 54, "#fffbd0", "#ffd23e", "#ff8a2a")
            + path(flames, "#f2502b", INK, 7)
            + f'<g transform="translate(-14 12) scale(.93 .8)">{path(flames, "#ffa22e")}</g>'
            + word(INK, 48, 12) + word(INK, 48) + word("#c2401f", 28, 10) + word("url(#hot)", 28) + bomb)


def rays():
    beams = "".join(f'<path d="M0 0L-26-200h52z" transform="rotate({30 * i})"/>' for i in range(12))
    return ('<defs><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="200">'
            '<stop offset=".2" stop-color="#fff" stop-opacity=".8"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<g fill="url(#fade)">{beams}</g>')


def sheet(drawings):
    return "".join(group(name, art) for name, art in drawings.items())


def main():
    buttons = {c + suffix: button(c, sink) for c in COLOURS for suffix, sink in (("", 0), ("_pressed", 5))}
    ribbons = {**{c: ribbon(c) for c in ("red", "blue", "green", "grey")},
               **{name: ribbon(c) for name, c in RARITIES.items()}}
    leagues = {f"league_{i + 1}": league(i + 1, c)
               for i, c in enumerate(("green", "blue", "purple", "red", "gold"))}
    save("ui/buttons", "0 0 72 72", sheet(buttons), "26 26 26 34")
    save("ui/discs", "-52 -52 104 104", sheet({c: disc(c) for c in ("green", "orange", "grey", "red")}))
    save("ui/panels", "0 0 128 128", sheet(panels()), "46 46 46 50")
    save("ui/plates", "0 0 48 48", sheet(plates()), "22 22 22 22")
    save("ui/ribbons", "0 0 240 80", sheet(ribbons), "60 0 60 0")
    save("ui/ranks", "-64 -64 128 128", sheet(ranks()))
    save("ui/leagues", "-48 -48 96 96", sheet(leagues))
    save("ui/rays", "-200 -200 400 400", rays())
    save("screens/logo", "-430 -160 860 260", logo())


if __name__ == "__main__":
    main()

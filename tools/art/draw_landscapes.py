#!/usr/bin/env python3
"""Draws the screens' backdrops and the level map's islands into assets/art/screens."""

import json
import math
import random

from scenery import *

# A backdrop is cropped to the display: only the middle 1280x720 is always seen.
BACKDROP = "0 0 1680 960"


def sky(*colours):
    return vertical_gradient("sky", 0, 620, *colours) + rect(0, 0, 1680, 960, 0, "url(#sky)")


def sun(x, y, colour):
    return "".join(circle(x, y, r, colour, opacity=a) for r, a in ((170, 0.14), (120, 0.22), (72, 1)))


def ridge(heights, fill, edge=None, outline=None):
    step = 1760 / (len(heights) - 1)
    points = [(i * step - 40, y) for i, y in enumerate(heights)]
    lit = line(curve([(x, y + 10) for x, y in points]), edge, 12) if edge else ""
    return path(curve(points) + "V1000H-40z", fill, outline, 4) + lit


def row(art, *places):
    return "".join(put(art, *place) for place in places)


def sprinkle(props, count, top, bottom):
    places = sorted((random.uniform(top, bottom), random.uniform(0, 1680)) for _ in range(count))
    return "".join(put(random.choice(props), x, y, 0.7 + (y - top) / (bottom - top) * 0.7) for y, x in places)


def meadow():
    peak = mountain("#9dbbe8", "#86a4da", "#f4f9ff")
    return (sky("#3fa9f5", "#8fd9ff", "#e6f9e8") + sun(1380, 190, "#fff8c9")
            + row(cloud(), (190, 210, 1.4), (560, 330, 0.8), (1130, 300, 1), (1580, 350, 1.2), (880, 130, 0.7))
            + row(peak, (130, 570, 1.7), (700, 570, 1.2), (440, 570, 1.45), (1560, 570, 1.4), (1040, 570, 1), (1270, 570, 1.7))
            + ridge([520, 490, 540, 560, 520, 540, 490, 520], "#8fd39a")
            + row(pine("#5cb583", "#7fcb96").replace(INK, "#4a9c78"), *[(x, 580, 0.6) for x in (520, 565, 610, 1010, 1060, 1105)])
            + ridge([560, 545, 590, 600, 585, 560, 545, 580], "#7fcf5e", "#a2e277", "#4a9c48")
            + put(windmill(), 800, 622, 1.05) + put(cottage(), 950, 625, 0.75) + row(tree(), (690, 628, 0.7), (1500, 590, 0.9), (1400, 585, 0.7))
            + ridge([640, 660, 680, 675, 690, 670, 650, 630], "#98d765", "#b9ea82", "#4a9c48")
            + path("M850 686q-90 40 10 80t-130 200h420q90-150-120-206-130-40-120-72z", "#f0d79a", "#d1ad68", 5)
            + sprinkle([tuft("#74b84c")] * 3 + [flower("#fff"), flower("#ff9ec4")], 70, 710, 950)
            + row(fence(), (250, 700, 1), (390, 706, 1), (1330, 700, 1))
            + row(tree(), (70, 760, 3.1), (1620, 770, 3.3, True)) + put(pine(), 1470, 720, 1.7)
            + row(bush(), (190, 790, 1.5), (1520, 820, 1.6), (30, 970, 3), (1660, 980, 3.2))
            + row(mushroom(), (250, 850, 1.4), (1420, 880, 1.3)) + put(rock(), 150, 930, 1.6))


def iceland():
    peak = mountain("#8fb4ec", "#6f92d9", "#fff")
    fir = pine("#2f7f86", "#fff")
    aurora = "".join(line(curve([(-40, y + 60), (380, y - 40), (820, y + 50), (1250, y - 50), (1720, y + 20)]), c, w, 0.16)
                     for y, c in ((170, "#7dffd0"), (260, "#e0a8ff")) for w in (110, 64, 26))
    stars = "".join(circle(random.uniform(0, 1680), random.uniform(0, 420), random.uniform(1.5, 3.5), "#fff") for _ in range(70))
    return (sky("#2c3f9e", "#5f9be8", "#d6f3ff") + aurora + stars
            + row(peak, (180, 600, 1.9), (1500, 600, 2), (560, 600, 1.5), (1170, 600, 1.6), (850, 600, 2.2))
            + ridge([570, 550, 590, 600, 580, 560, 580, 550], "#cfe6fb", "#fff")
            + row(fir, *[(x, 640, s) for x, s in ((330, 0.9), (400, 1.1), (560, 0.8), (1130, 0.9), (1210, 1.2), (1300, 0.9))])
            + put(cottage("#fff", "#cfe6fb"), 1010, 655, 0.95)
            + ridge([650, 670, 690, 680, 690, 675, 660, 640], "#eef8ff", "#fff", "#8fb4ec")
            + ellipse(860, 830, 330, 76, "#9fdcf7", "#6fb4e8") + line("M660 820l70-26M720 838l110-42M950 860l80-30", "#e3f9ff", 7)
            + row(fir, (90, 800, 3.2), (1600, 810, 3.4), (250, 740, 1.8)) + put(snowman(), 600, 770, 1.6)
            + row(crystal("#aeeaff", "#6fc3f0"), (1180, 790, 1.7), (1440, 900, 2), (220, 930, 2)))


def fireland():
    peak = mountain("#7a3f5c", "#63324f", "#93506a")
    basalt = rock("#65506e", "#46334d", "#8a7590")
    river = curve([(840, 650), (760, 700), (930, 770), (780, 860), (900, 1000)])
    embers = "".join(circle(random.uniform(0, 1680), random.uniform(60, 900), random.uniform(2, 4.5), "#ffc43a", opacity=0.8) for _ in range(60))
    return (sky("#3a1f4d", "#b8374a", "#ffab4a") + row(cloud("#6e2f55", "#8a3a55"), (260, 240, 1.7), (1400, 200, 1.5), (1180, 340, 0.9))
            + row(peak, (150, 620, 1.8), (470, 620, 1.3), (1250, 620, 1.4), (1540, 620, 1.9))
            + ridge([600, 580, 610, 620, 610, 590, 600, 580], "#573a57") + put(volcano(), 840, 650, 2.2)
            + ridge([660, 680, 670, 660, 668, 684, 660, 650], "#4d3a55", "#6b5270", INK)
            + put(line(river, INK, 78) + line(river, "#f2502b", 68) + line(river, "#ffa22e", 40) + line(river, "#ffe95c", 10), 0, 44)
            + sprinkle([line("M-24 0l14-5 10 7 20-6", "#f2502b", 3)], 26, 720, 950)
            + row(dead_tree(), (130, 800, 3.2), (1560, 790, 3, True), (1130, 740, 1.5))
            + row(basalt, (560, 780, 1.6), (300, 900, 2.4), (1640, 950, 3))
            + row(crystal("#ff9a4a", "#f2502b"), (1380, 890, 2), (420, 740, 1.2)) + embers)


def stable():
    art = rect(0, 0, 1680, 960, 0, "#9c6238")
    for i in range(14):
        art += rect(i * 120, -10, 120, 720, 0, ("#a86c3e", "#9c6238", "#b07445")[i % 3], "#74432a", 4)
        art += line(f"M{i * 120 + random.randint(25, 95)} {random.randint(200, 560)}q8 40 0 90", "#8a5330", 4)
    window = (path("M-90 0v-130c0-120 180-120 180 0V0z", "#9fe0ff", INK, 6) + put(cloud(), -10, -120, 0.6)
              + path("M-87-3v-44q60-34 110-6 34-20 64-10v60z", "#8fd765") + line("M0-218V0M-88-100H88", "#6b3d24", 11)
              + rect(-108, -4, 216, 22, 6, "#d99a55", INK))
    lantern = (circle(0, 60, 110, "#ffe08a", opacity=0.13) + circle(0, 60, 66, "#ffe08a", opacity=0.2) + line("M0-90V24", INK, 5)
               + rect(-21, 32, 42, 56, 10, "#ffe95c", INK) + path("M-27 34L0 14l27 20zM-24 86h48v9h-48z", "#68708f", INK, 4))
    art += row(window, (270, 500), (1410, 500))
    art += "".join(rect(x, -10, 56, 720, 0, "#7a4628", INK) for x in (30, 480, 1144, 1594)) + row(lantern, (508, 250), (1172, 250))
    art += rect(-10, 100, 1700, 58, 0, "#8a5330", INK) + line("M0 114h1680", "#b07445", 5)
    for i in range(28):
        x, sag = i * 60, 158 + 34 * math.sin(i % 7 / 7 * math.pi)
        next_sag = 158 + 34 * math.sin((i % 7 + 1) / 7 * math.pi)
        art += path(f"M{x} {sag:.0f}L{x + 60} {next_sag:.0f}L{x + 30} {sag + 54:.0f}z", ("#f75b52", "#ffd23e", "#4aaef5", "#6fd23f")[i % 4], INK, 3.5)
    art += rect(-10, 690, 1700, 280, 0, "#d9a866", INK) + rect(0, 693, 1680, 26, 0, INK, opacity=0.15)
    art += sprinkle([line("M-16 0l30-6M-6 6l26 3", "#f5d67a", 4), line("M-14-4l26 8", "#b88748", 4)], 80, 730, 950)
    return (art + row(hay(), (150, 780, 1.6), (330, 770, 1.4), (220, 692, 1.4))
            + row(barrel(), (1370, 770, 1.5)) + row(crate(), (1540, 800, 1.8), (1555, 672, 1.3)))


def stump():
    """What the player's mount stands on in the menu; (0, 0) is the middle of its top."""
    return (ellipse(6, 66, 200, 44, INK, opacity=0.2) + path("M-170 0v44c0 62 340 62 340 0V0z", "#7d85a3", INK)
            + line("M-120 36v38M-44 48v40M44 48v40M120 36v38", "#5d6484", 4) + ellipse(0, 0, 170, 48, "#b9c0d4", INK)
            + ellipse(0, 0, 132, 33, "#cdd3e3", "#a0a8c0", 3) + put(bush(), -158, 84, 0.9) + put(flower("#fff"), 150, 92, 1.2) + put(tuft("#4fae45"), 122, 94, 1.4))


def island(stops, span, ground, landmarks, props, patch):
    """An island round ten stops of the road, with props wherever they hide nothing."""
    top, edge, cliff, road, road_edge = ground
    middle, reach = (span[0] + span[1]) / 2, (span[1] - span[0]) / 2

    def shore(angle, share=1.0):
        squared = lambda v: math.copysign(abs(v) ** 0.55, v)
        return middle + reach * share * squared(math.cos(angle)), 300 * share * squared(math.sin(angle))

    outline = curve([shore(i * math.tau / 30, random.uniform(0.96, 1.03)) for i in range(30)], True)
    art = put(path(outline, "#8fe3f5", "#8fe3f5", 70, 0.45) + path(outline, "#fff", "#e8fcff", 24), 0, 36)
    art += put(path(outline, cliff, INK), 0, 34) + put(path(outline, cliff), 0, 17) + path(outline, top, INK)
    for _ in range(14):
        art += ellipse(*shore(random.uniform(0, math.tau), random.uniform(0.2, 0.78)), random.uniform(50, 100), random.uniform(22, 40), edge)
    art += patch
    ends = [(span[0] + 40, stops[0][1])] + stops + [(span[1] - 40, stops[-1][1])]
    way = curve(ends[1:] if span[0] < 100 else ends[:-1] if span[1] > 3800 else ends)
    art += line(way, road_edge, 46) + line(way, road, 36)
    art += f'<path d="{way}" fill="none" stroke="{road_edge}" stroke-width="6" stroke-dasharray="6 20"/>'

    taken = [(a[0] + (b[0] - a[0]) * t / 3, a[1] + (b[1] - a[1]) * t / 3, 72) for a, b in zip(ends, ends[1:]) for t in range(4)]
    taken += [(x, y - 20, room) for _, x, y, _, room in landmarks]
    standing = [landmark[:4] for landmark in landmarks]
    for _ in range(500):
        x, y = shore(random.uniform(0, math.tau), math.sqrt(random.random()) * 0.9)
        if all(min(math.hypot(x - a, y - b), math.hypot(x - a, y - 40 - b)) > room for a, b, room in taken):
            standing.append((random.choice(props), x, y, random.uniform(0.58, 0.8)))
            taken.append((x, y, 52))
    return art + "".join(put(*prop) for prop in sorted(standing, key=lambda prop: prop[2]) if prop[0])


def bridge(left, right, y):
    planks = "".join(rect(x, y - 27, 20, 54, 4, "#dfa45e", INK, 3.5) for x in range(left, right, 20))
    posts = "".join(rect(x - 6, y + dy - 26, 12, 32, 4, "#9a5a30", INK, 3.5) for x in (left, right) for dy in (-24, 28))
    ropes = "".join(line(f"M{left} {y + dy}Q{(left + right) // 2} {y + dy + 22} {right} {y + dy}", "#fff0cf", 4) for dy in (-44, 8))
    return rect(left, y + 20, right - left, 36, 10, INK, opacity=0.18) + planks + ropes + posts


def pond(x, y, rim, fill, shine):
    return put(path("M-80 0c0-40 60-46 96-36s76 10 64 44-64 28-92 26S-80 30-80 0z", fill, rim) + line("M-44-8h34M6 10h40", shine, 5), x, y)


def cloud_bank():
    """Three layers of billows that end in plain white at x = 0."""
    art = ""
    for edge, fill, outline in ((-150, "#c4dcf7", INK), (-88, "#e2effd", "#a9c6ec"), (-16, "#fff", "#c4dcf7")):
        billows = [(edge + random.uniform(-14, 14), y, random.uniform(46, 66)) for y in range(-680, 700, 84)]
        art += "".join(circle(*billow, fill, outline, 9) for billow in billows)
        art += rect(edge, -640, 10 - edge, 1280, 0, fill) + "".join(circle(*billow, fill) for billow in billows)
    return art


def draw_map():
    stops = [tuple(stop) for stop in json.loads((ASSETS / "tuning/level_map.json").read_text())["stops"]]
    fir = pine("#2f7f86", "#fff")
    islands = {
        "default": ((70, 1430), ("#98d765", "#a8e073", "#a8703c", "#f5e0a8", "#cfa862"),
                    [(cottage(), 215, 30, 1, 85), (windmill(), 380, -90, 1.05, 100), ("", 1060, -60, 1, 110), (hay(), 715, 90, 0.55, 50)],
                    [tree(), tree(), tree("#f7a8c8", "#e07fae", "#ffd9e8"), pine(), bush(), rock(), mushroom(), flower("#fff"), flower("#ff9ec4")],
                    pond(1060, -80, "#3f9ad1", "#6fd0f7", "#e3f9ff")),
        "iceland": ((1580, 2680), ("#eef8ff", "#dcedfc", "#7fb4e8", "#b9dcf7", "#86b4e0"),
                    [(mountain("#9dbff0", "#7a9de0", "#fff", INK), 2490, -130, 0.95, 115), (snowman(), 2100, -30, 0.8, 55), ("", 1780, 160, 1, 105)],
                    [fir, fir, fir, crystal("#aeeaff", "#6fc3f0"), rock("#dcedfc", "#a8c8ec", "#fff")],
                    pond(1780, 140, "#6fb4e8", "#aee6fb", "#fff")),
        "fireland": ((2820, 3900), ("#6b5270", "#5d4663", "#3d2c47", "#b08a80", "#46334d"),
                     [(volcano(), 3640, -100, 1, 140), ("", 2980, -90, 1, 105)],
                     [dead_tree(), dead_tree(), crystal("#ff9a4a", "#f2502b"), rock("#8a7590", "#5d4560", "#b09db5")],
                     pond(2980, -110, "#f2502b", "#ffa22e", "#ffe95c")),
    }
    bridges = {"iceland": bridge(1400, 1620, -35), "fireland": bridge(2650, 2870, 115)}
    for i, (style, (span, *look)) in enumerate(islands.items()):
        art = island(stops[10 * i:10 * i + 10], span, *look) + bridges.get(style, "")
        save(f"screens/map_{style}", f"{span[0] - 200} -420 {span[1] - span[0] + 280} 840", art)
    save("screens/map_clouds", "-260 -640 260 1280", cloud_bank())
    save("screens/wave", "-36 -12 72 24", line("M-30 0q10 10 20 0 10 10 20 0 10 10 20 0", "#a8e8fb", 4))


def main():
    random.seed(7)
    for name, draw in (("default", meadow), ("iceland", iceland), ("fireland", fireland), ("stable", stable)):
        save(f"screens/{name}", BACKDROP, draw())
    save("screens/pedestal", "-210 -60 420 180", stump())
    draw_map()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the drawings, figures and portraits of the mounts and riders; see docs/art.md."""

import json
from pathlib import Path

from mounts import LINES
from mounts.mount import GROUND
from pen import INK, Sheet, bounds, dot, finer
from riders.cast import CAST

ASSETS = Path(__file__).resolve().parents[2] / "assets"
LEVELS = (1, 2, 3)
VIEWS = ("front", "back", "side")
SQUARE = "-128 -128 256 256"


def write(name, text):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def framed(drawing, scale, centre, view_box=SQUARE):
    shift = f"{-centre.real:.1f} {-centre.imag:.1f}"
    transform = f"scale({scale:.2f}) translate({shift})"
    return Sheet(view_box).add(finer(drawing), transform=transform).text()


def cut_out(part, view, sheet):
    """Adds the part's drawing to the sheet and returns its entry in the figure."""
    if part.name == "rider":
        stars = {"name": "dazed", "hidden": True, "shift": [0, -84], "figure": "mounts/stars"}
        return {"name": "rider", "sprite": f"riders/0#{view}", "shift": part.pivot,
                "parts": [stars]}
    group = f"{view}_{part.name}"
    sheet.add(part.drawing, group)
    entry = {"name": part.name, "sprite": f"#{group}", "pivot": [round(v) for v in part.pivot]}
    if part.name == "dazed":
        entry["hidden"] = True
    if part.parts:
        entry["parts"] = [cut_out(child, view, sheet) for child in part.parts]
    return entry


def figure_text(value, indent=""):
    """JSON with one part to a line."""
    if not value.get("parts"):
        return json.dumps(value)
    head = json.dumps({key: item for key, item in value.items() if key != "parts"})[:-1]
    inner = indent + "  "
    parts = ",\n".join(inner + figure_text(part, inner) for part in value["parts"])
    return f'{head}, "parts": [\n{parts}]}}'


def write_mount(name, mount):
    sheet = Sheet("-100 -128 200 188")
    views = []
    for view in VIEWS:
        sheet.add(dot(INK, 0, GROUND - 2, 54 if view == "side" else 46, 12, 0.22), f"{view}_shadow")
        parts = [cut_out(part, view, sheet) for part in getattr(mount, view)()]
        views.append({"name": view, "hidden": view != "front", "parts": [
            {"name": "shadow", "sprite": f"#{view}_shadow", "pivot": [0, GROUND]},
            {"name": "trunk", "pivot": [0, GROUND], "parts": parts + mount.emitters(view)}]})
    write(f"art/mounts/{name}.svg", sheet.text())
    write(f"animation/mounts/{name}.json",
          figure_text({"uses": mount.clips, "parts": views}) + "\n")

    portrait = mount.portrait()
    centre, half = bounds(portrait)
    scale = 128 / (max(half.real, half.imag) + 6)
    write(f"art/portraits/{name}.svg", framed(portrait, scale, centre))


def write_rider(number, rider):
    sheet = Sheet("-56 -108 112 144")
    for view in VIEWS:
        sheet.add(getattr(rider, f"seated_{view}")(), view)
    write(f"art/riders/{number}.svg", sheet.text())
    write(f"art/portraits/rider_{number}.svg", framed(rider.bust(), 2.75, -55j))
    standing = [dot(INK, 0, 35, 34, 7, 0.22), rider.standing()]
    write(f"art/portraits/rider_{number}_full.svg",
          framed(standing, 2.1, 4 - 30j, "-128 -160 256 320"))


def main():
    for line in LINES:
        for level in LEVELS:
            write_mount(f"{line.__name__.lower()}_{level}", line(level))
    for number, rider in enumerate(CAST):
        write_rider(number, rider)


if __name__ == "__main__":
    main()

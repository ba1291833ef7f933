"""What a mount earns: a saddle at first, then steel and a bedroll, then gold and a pennant.

Saddles and what is tied to them are drawn about the seat.
"""

from pen import (CREAM, FINE, GOLD, LEATHER, STEEL, WHITE, blob, both, dark, dot, gem, light, line,
                 oval, star, tube, twin)


def metal(mount):
    return (CREAM, STEEL, GOLD)[mount.level - 1]


def saddle_side(mount):
    cloth, trim = mount.coat.cloth, metal(mount)
    if mount.level == 1:
        blanket = [twin(cloth, "0,0 20,-1! 20,18 13,25 0,26", 4),
                   line("-14,17 0,20 14,17", 2.5, light(cloth))]
    elif mount.level == 2:
        blanket = [twin(trim, "0,0 24,-1! 25,29! 0,32", 4),
                   twin(cloth, "0,2 19,1! 20,24! 0,27", 0), both(dot(WHITE, 14, 19, 2.2)),
                   oval(CREAM, -29, -3, 9, width=4), line("-29,-3 -26,-1 -30,2 -33,-3 -29,-7", 2)]
    else:
        blanket = [twin(trim, "0,0 26,-1! 28,28 20,37 10,31! 0,39", 4),
                   twin(cloth, "0,2 21,1! 23,26 19,31 10,25! 0,33", 0), star(trim, -15, 17, 6)]
    return [blanket, blob(LEATHER, "-20,-12 -11,-4 9,-4 17,-8 18,2 0,8 -19,3", 4),
            mount.level > 1 and dot(trim, -17, -2, 2.2)]


def saddle_end(mount):
    wide, drop = mount.girth + 1, 14 + 4 * mount.level
    outline = f"0,-7 {wide - 12},-3 {wide},{drop}! {wide - 14},{drop + 3} 0,{drop - 2}"
    hem = f"0,{drop - 7} {wide - 15},{drop - 2} {wide - 6},{drop - 4}"
    return [twin(mount.coat.cloth, outline, 4), both(line(hem, 1.5 + mount.level, metal(mount))),
            oval(LEATHER, 0, 1, 21, 9, 4)]


def bedroll(mount):
    if mount.level != 2:
        return None
    return [tube(CREAM, "-17,6 0,8 17,6", 9, FINE), both(line("11,3 11,12", 3, LEATHER))]


def pennant(mount):
    if mount.level < 3:
        return None
    return [blob(mount.coat.cloth, "-35,-66! -47,-67 -63,-62! -54,-56! -61,-47! -47,-49 -33,-46!",
                 FINE), star(GOLD, -44, -57, 5), tube(dark(GOLD), "-25,10 -35,-68", 2.5, 2.5),
            oval(GOLD, -35.5, -71, 4, width=3)]


def headpiece(mount):
    if mount.level == 2:
        return [twin(STEEL, "0,-8 11,-5! 9,4 0,10!", FINE), dot(mount.coat.cloth, 0, 0, 3.2)]
    if mount.level == 3:
        return [twin(GOLD, "0,-15! 6,-5! 14,-11! 12,4! 0,8", FINE), gem(mount.coat.cloth, 0, 0, 5)]
    return None


def medal(mount):
    if mount.level == 1:
        return None
    return [tube(mount.coat.cloth, "-13,-9 0,-1 13,-9", 5, 2.5),
            oval(metal(mount), 0, 4, 4 + mount.level, width=2.5),
            star(WHITE, 0, 4, 1 + mount.level)]


def anklet(mount, y, reach):
    return mount.level > 1 and tube(metal(mount), f"{1 - reach},{y} {reach - 1},{y}", 4, 2)

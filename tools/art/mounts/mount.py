"""What every mount has in common: how its pieces are jointed in each view."""

from dataclasses import dataclass, field

from mounts import gear
from pen import INK, WHITE, dot, flip, limb, line, oval, put, shadowed, twin

GROUND = 40


@dataclass
class Coat:
    """The colours of one level."""

    hide: str
    belly: str
    accent: str
    cloth: str
    iris: str


@dataclass
class Part:
    """A cut-out that turns about `pivot`."""

    name: str
    pivot: tuple
    drawing: list = None
    parts: list = field(default_factory=list)


class Mount:
    """One level of a line. A line overrides the measures and draws these pieces:

    flank, tail        from the side, facing right, where they stand on the field
    profile            the head from the side, about its own centre
    chest, rump        the body from the front and from behind
    skull, face, nape  the head about its centre: its outline, and what is on either side of it
    tail_end           the tail from behind, about its root
    """

    coats = ()
    clips = "mounts/clips"
    seat_side, seat_front, seat_back = (-14, -27), -38, -28
    head_side, head_front, head_back = (38, -32), -14, -44
    eye_side, eye_front, eye_size = (3, -5), (15, -6), 1
    brow_side, brow_front = (6, -24, 15), -22
    tail_root, tail_height = (-38, 0), 6
    hips, stance, hip_height = (-26, 16), 17, 12
    girth = 36
    chin = 27
    hoof = "#6a5068"
    legs_under_body = False
    portrait_head = 1.04

    def __init__(self, level):
        self.level = level
        self.coat = self.coats[level - 1]

    def chest(self):
        return [self.barrel(), dot(self.coat.belly, 0, 12, 17, 13)]

    def rump(self):
        return self.barrel()

    def barrel(self):
        wide = self.girth
        return twin(self.coat.hide, f"0,-42 {wide - 11},-33 {wide},-4 {wide - 8},20 0,28")

    def nape(self):
        return None

    def tail_tip(self):
        """What shows of the tail from the front."""
        return None

    def leg(self):
        """From the side, about the hip."""
        foot = GROUND - self.hip_height
        return [limb(self.coat.hide, f"-11,-2 -9,12 -8,{foot}! 9,{foot}! 9,12 11,-2", 4),
                twin(self.hoof, f"0,{foot - 8} 9,{foot - 8}! 10,{foot}! 0,{foot}", 3.5),
                gear.anklet(self, foot - 11, 9)]

    def leg_end(self):
        """The leg on the right of the picture, from the front or from behind."""
        return self.leg()

    def legs_far(self):
        """The leg that shows behind that one."""
        return shadowed(self.leg_end())

    def hind_leg(self):
        return self.leg()

    def emitters(self, view):
        return []

    def eye(self, gaze):
        return put([oval(WHITE, 0, 0, 8.5, 10.5, 2.5), dot(self.coat.iris, gaze, 0.6, 6, 7.8),
                    dot(INK, gaze * 1.1, 0, 4.3, 5.8), dot(WHITE, gaze - 1.6, -3.4, 2.4),
                    dot(WHITE, gaze + 2.2, 3.4, 1.1)], scale=self.eye_size)

    def eyes_front(self):
        x, y = self.eye_front
        return [put(self.eye(1.3), -x, y), put(self.eye(-1.3), x, y)]

    def head_on(self):
        return [self.skull(), self.face(), put(gear.headpiece(self), 0, self.brow_front)]

    def _head(self, x, y, drawing, eyes, eye_spots):
        cross = [line("-5,-5 5,5", 4), line("5,-5 -5,5", 4)]
        crosses = [put([dot(self.coat.belly, 0, 0, 9), cross], *spot, self.eye_size)
                   for spot in eye_spots]
        lids = (x + eye_spots[0][0] * (len(eye_spots) == 1), y + eye_spots[0][1])
        return Part("head", (x * 0.6, y + 16), put(drawing, x, y),
                    [Part("eyes", lids, put(eyes, x, y)), Part("dazed", lids, put(crosses, x, y))])

    def _leg_pair(self, names, x, y, drawing):
        leg = put(drawing, x, y)
        return [Part(names[0], (-x, y), flip(leg)), Part(names[1], (x, y), leg)]

    def _legs_on_end(self):
        x, y, far = self.stance, self.hip_height, self.legs_far()
        return (self._leg_pair(("far_b", "far_a"), x + 9, y - 9, far) if far else [],
                self._leg_pair(("leg_a", "leg_b"), x, y, self.leg_end()))

    def _on_legs(self, body, legs):
        body = Part("body", (0, 0), body)
        return [*legs, body] if self.legs_under_body else [body, *legs]

    def side(self):
        legs = list(zip(self.hips, (self.hind_leg(), self.leg())))
        y = self.hip_height
        far = [Part(name, (x + 12, y), put(shadowed(leg), x + 12, y - 3))
               for name, (x, leg) in zip(("far_b", "far_a"), legs)]
        near = [Part(name, (x, y), put(leg, x, y))
                for name, (x, leg) in zip(("leg_a", "leg_b"), legs)]
        brow_x, brow_y, tilt = self.brow_side
        head = [self.profile(), put(gear.headpiece(self), brow_x, brow_y, 0.85, tilt)]
        return [Part("tail", self.tail_root, self.tail()), *far,
                *self._on_legs([put(gear.pennant(self), *self.seat_side), self.flank()], near),
                Part("gear", self.seat_side, put(gear.saddle_side(self), *self.seat_side)),
                self._head(*self.head_side, head, put(self.eye(2), *self.eye_side),
                           [self.eye_side]),
                Part("rider", self.seat_side)]

    def front(self):
        far, near = self._legs_on_end()
        seat = (0, self.seat_front)
        x, y = self.eye_front
        tip = self.tail_tip()
        head = [put(gear.medal(self), 0, self.chin), self.head_on()]
        return [*([Part("tail", (0, -10), tip)] if tip else []), *far,
                *self._on_legs([put(gear.pennant(self), *seat), self.chest()], near),
                Part("gear", seat, put(gear.saddle_end(self), *seat)), Part("rider", seat),
                self._head(0, self.head_front, head, self.eyes_front(), [(-x, y), (x, y)])]

    def back(self):
        far, near = self._legs_on_end()
        seat = (0, self.seat_back)
        head = put([self.skull(), self.nape()], 0, self.head_back, 0.92)
        luggage = [gear.bedroll(self), flip(gear.pennant(self))]
        return [Part("head", (0, self.head_back + 16), head), *far, *near,
                Part("body", (0, 0), self.rump()),
                Part("gear", seat, put(gear.saddle_end(self), *seat)), Part("rider", seat),
                *([Part("pack", seat, put(luggage, *seat))] if self.level > 1 else []),
                Part("tail", (0, self.tail_height), put(self.tail_end(), 0, self.tail_height))]

    def portrait(self):
        """Standing side on, with its face turned to the viewer."""
        body = [part.drawing for part in self.side() if part.name != "head"]
        x, y = self.head_side
        head = [put(gear.medal(self), 0, self.chin), self.head_on(), self.eyes_front()]
        return [body, put(head, x - 2, y - 2, self.portrait_head, 7)]

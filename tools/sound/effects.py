"""The recipe of every effect, and how loud it is among the others."""

from score import phrase
from synth import (band, driven, flutter, mix, noise, random, reverb, run, samples, scatter,
                   shaped, struck, tone, unit)

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MARIMBA, PIZZICATO, HARP, TIMPANI, STRINGS = 8, 9, 12, 45, 46, 47, 48
TRUMPET, TUBA, HORN, BRASS, BASSOON, CLARINET = 56, 58, 60, 61, 70, 71

SAW = [1 / n for n in range(1, 30)]
REED = [1, 0.1, 0.35, 0.05, 0.15]
# The resonances that make a vowel.
AH, EH, OO = (800, 1250, 2700), (600, 1900, 2700), (350, 750, 2400)
PENTATONIC = [1047, 1175, 1319, 1568, 1760, 2093, 2349, 2637, 3136, 3520]


def modes(seconds, pitch, partials):
    """A struck body, whose higher partials die sooner."""
    return unit(mix(*[(struck(tone(seconds / ratio**0.6, pitch * ratio)), gain)
                      for ratio, gain in partials if pitch * ratio < 15000]))


def bell(pitch, seconds=0.5):
    return modes(seconds, pitch, [(1, 1), (1.004, 0.4), (2, 0.3), (2.76, 0.2), (5.4, 0.08)])


def metal(pitch, seconds=0.25):
    return modes(seconds, pitch, [(1, 1), (1.47, 0.7), (2.09, 0.6), (2.56, 0.4), (3.9, 0.25)])


def tick(centre, seconds=0.025):
    return struck(noise(seconds, centre, 0.7))


def wood(pitch, seconds=0.1):
    return mix((modes(seconds, pitch, [(1, 1), (2.3, 0.5), (3.9, 0.3)]), 1), (tick(pitch * 4), 0.5))


def thump(pitch, seconds=0.2):
    return struck(tone(seconds, [pitch * 2.2, pitch, pitch * 0.75, pitch * 0.6], (1, 0.3, 0.1)), 4)


def bubble(pitch, seconds=0.08):
    return struck(tone(seconds, [pitch, pitch * 2.1], (1, 0.12)), 3)


def whoosh(seconds, *centres):
    return shaped(noise(seconds, centres, 0.6), 0.4, 1, 0.4)


def sparkle(seconds, count=10):
    return scatter(seconds, count, lambda: bell(2 * random.choice(PENTATONIC), 0.18))


def rubble(seconds, count, centre=900):
    return scatter(seconds, count, lambda: tick(centre * random.uniform(0.4, 2.4), 0.06))


def crackle(seconds, count):
    return scatter(seconds, count, lambda: tick(random.uniform(1500, 6000), 0.012))


def jingle(seconds, count):
    return scatter(seconds, count, lambda: metal(random.uniform(2300, 3700), 0.16))


def cymbal(seconds):
    return struck(noise(seconds, [8000, 6000], 0.7))


def cry(seconds, pitch, vowel, vibrato=(7, 0.02), growl=0):
    """A creature's voice; `growl` is how often a second its throat rattles."""
    throat = tone(seconds, pitch, [1] * 40, vibrato) + 0.06 * random.normal(size=samples(seconds))
    mouth = sum(band(throat, centre, 0.3) * gain for centre, gain in zip(vowel, (1, 0.55, 0.2)))
    return unit(shaped(flutter(mouth, growl, 0.8) if growl else mouth, 1, 1, 0.9, 0.8, 0.6, 0.3))


def blast(seconds, depth):
    roar = struck(noise(seconds, [1500, 420, 240, 160, 110], 1.3), 4.5)
    body = driven(mix((roar, 1), (thump(depth, seconds * 0.5), 0.7), (tick(2500, 0.06), 0.6)), 2.5)
    return reverb(mix((body, 1), (rubble(seconds * 0.7, 22, 1400), 0.16, 0.1)), 0.6, 0.25)


def quake(seconds, count):
    return driven(mix((thump(58, seconds * 0.7), 1), (struck(noise(seconds, [600, 120])), 0.9),
                      (rubble(seconds * 0.8, count, 650), 0.45, 0.02)), 1.8)


def hoof(pitch):
    return mix((wood(pitch, 0.06), 0.5), (thump(pitch / 3, 0.07), 0.7), (tick(1300, 0.06), 0.4))


def hum(seconds, pitches, pulses):
    """Loops if every pitch, and the pulses, make whole cycles in that time."""
    return unit(flutter(sum(tone(seconds, pitch, (1, 0.25, 0.1)) for pitch in pitches), pulses, 0.85))


def chimes(steps, gap, seconds=0.4):
    return run([bell(PENTATONIC[step], seconds) for step in steps], gap)


def hall(*layers):
    return reverb(mix(*layers), 0.8, 0.35)


def rising(seconds, *pitches):
    return shaped(tone(seconds, pitches, (1, 0.4, 0.2), (22, 0.04)), 0.6, 1, 0.7, 0.3)


# Name: (loudest moment in dB, recipe). The music lies at about -24.
ONE_SHOTS = {
    "click": (-25, lambda: mix((wood(760, 0.06), 0.7), (bubble(480, 0.07), 1, 0.004))),
    "swipe": (-27, lambda: mix((whoosh(0.18, 700, 3200), 1), (wood(900, 0.04), 0.2, 0.14))),
    "coins": (-21, lambda: hall((jingle(0.5, 16), 1), (chimes([3, 5], 0.08), 0.4))),
    "purchase": (-18, lambda: hall((wood(330), 0.8), (jingle(0.3, 9), 0.5, 0.05),
                                   (chimes([2, 5, 7], 0.07, 0.7), 0.7, 0.09))),
    "upgrade": (-16, lambda: hall((metal(820, 0.35), 0.5), (phrase(HARP, "CEGcegc'4", 220), 0.8),
                                  (phrase(BRASS, "z6[EGce]6", 220), 0.7), (sparkle(0.6), 0.25, 0.4))),
    "denied": (-21, lambda: run([mix((struck(tone(0.18, [p, p * 0.93], REED), 2.5), 1), (wood(p), 0.6))
                                 for p in (233, 175)], 0.13)),
    "victory": (-14, lambda: hall((phrase(TRUMPET, "G2cde2c2 f2a2g2d2 e2g2c'10"), 1),
                                  (phrase(BRASS, "[EG]6z2 [FA]4[GB]4 z4[EGc]10"), 0.7),
                                  (phrase(TUBA, "C,4E,4 F,,4G,,4 z4C,10"), 0.5),
                                  (phrase(TIMPANI, "C,8 z4G,,4 G,,G,,G,,G,,C,8"), 0.6),
                                  (cymbal(1.4), 0.25, 2), (sparkle(0.9), 0.15, 2))),
    "failure": (-18, lambda: hall((phrase(CLARINET, "g3_ef2d2 _e2c2B4 c8", 125), 1),
                                  (phrase(BASSOON, "C4_A,4 F,4G,4 C,8", 125), 0.7),
                                  (phrase(PIZZICATO, "[_EG]4[F_A]4 [F_A]4[DG]4 [C,_E]8", 125), 0.6))),
    "level_up": (-15, lambda: hall((phrase(BRASS, "[CF]2[FA]2z[GB][GB]2[Gce]8", 170), 1),
                                   (phrase(GLOCKENSPIEL, "a2c'2zd'g'2e'8", 170), 0.5),
                                   (cymbal(1), 0.2, 0.7), (sparkle(0.7), 0.2, 0.7))),
    "countdown_tick": (-20, lambda: mix((phrase(MARIMBA, "[Gg]2"), 1), (wood(784), 0.4))),
    "countdown_go": (-15, lambda: hall((phrase(BRASS, "[Gcegc']5"), 1), (bell(2093), 0.3),
                                       (thump(90), 0.5), (cymbal(0.7), 0.25))),
    "invitation": (-19, lambda: hall((phrase(CELESTA, "gd'zbe'4"), 1), (phrase(MARIMBA, "GdzBe4"), 0.6))),
    "hint": (-24, lambda: hall((bubble(420), 1), (chimes([3, 4], 0.08, 0.3), 0.5, 0.05))),
    "potion": (-19, lambda: hall((wood(520), 0.8), (sparkle(0.3, 6), 0.3, 0.45),
                                 (run([bubble(p, 0.1) for p in (210, 260, 240, 340, 450)], 0.08), 1, 0.1))),
    "heart": (-19, lambda: hall((run([thump(95), thump(115)], 0.16), 0.8),
                                (phrase(HARP, "FAcf[ac']4", 200), 1, 0.1))),
    "bomb_place": (-21, lambda: mix((thump(150, 0.16), 1), (wood(290), 0.5),
                                    (struck(noise(0.35, 6000, 0.5), 3), 0.12, 0.05),
                                    (crackle(0.3, 8), 0.15, 0.05))),
    "bomb_explosion": (-14, lambda: blast(0.95, 70)),
    "tnt_explosion": (-12, lambda: mix((blast(0.4, 100), 0.6), (blast(1.6, 52), 1, 0.07),
                                       (crackle(1.1, 40), 0.2, 0.2))),
    "block_break": (-22, lambda: mix((wood(210, 0.14), 0.8), (rubble(0.35, 18), 1),
                                     (scatter(0.35, 7, lambda: wood(random.uniform(350, 900))), 0.4, 0.04))),
    "rain_warning": (-26, lambda: mix((shaped(tone(1, [2100, 1650, 1150, 650], (1, 0.1)), 0.5, 0.7, 0.9, 1), 1),
                                      (whoosh(1, 3000, 900), 0.5))),
    "hurt": (-16, lambda: mix((driven(thump(130), 2), 0.9), (tick(1800, 0.07), 0.8),
                              (cry(0.26, [420, 560, 400, 290], AH), 1, 0.02))),
    "player_death": (-15, lambda: hall((thump(100), 0.8), (tick(1500, 0.1), 0.7),
                                       (cry(0.75, [480, 590, 420, 280, 150], AH, (9, 0.05)), 0.9),
                                       (phrase(PIZZICATO, "_e2c2^F2[C,C]4", 170), 0.7, 0.2),
                                       (thump(75, 0.3), 0.8, 0.73))),
    "spawn": (-20, lambda: hall((shaped(noise(0.65, [400, 5000], 0.5), 0.1, 0.3, 0.6, 1), 0.6),
                                (rising(0.6, 260, 1047), 0.3), (bubble(300), 0.7, 0.6),
                                (chimes([0, 3, 5], 0.025, 0.6), 0.5, 0.6))),
    "teleport": (-19, lambda: hall((flutter(rising(0.7, 220, 440, 1900), [10, 35]), 0.6),
                                   (whoosh(0.8, 500, 6000), 0.4), (chimes([9, 7, 5, 3], 0.07), 0.4, 0.6))),
    "chest_open": (-18, lambda: hall((metal(900, 0.08), 0.6), (wood(170, 0.2), 0.8, 0.34),
                                     (shaped(band(tone(0.3, [45, 70, 130], [1] * 60), [700, 1300], 0.4), 1, 1), 0.6, 0.05),
                                     (phrase(HARP, "Gcegc'e'2", 260), 0.9, 0.35), (jingle(0.5, 10), 0.35, 0.5))),
    "switch_press": (-20, lambda: mix((metal(1100, 0.05), 0.6), (wood(240), 1, 0.06), (thump(90), 0.8, 0.34),
                                      (flutter(whoosh(0.3, 500, 260), 38), 0.6, 0.08))),
    "thorns_burn": (-23, lambda: mix((shaped(noise(0.7, [350, 1400, 800]), 1, 0.6, 0.3, 0.1), 0.8),
                                     (crackle(0.7, 40), 1))),
    "pickup_bomb": (-18, lambda: hall((thump(170, 0.12), 0.6), (phrase(MARIMBA, "cg[ec']2", 220), 1),
                                      (bell(2093, 0.3), 0.2, 0.14))),
    "pickup_fire": (-18, lambda: hall((whoosh(0.3, 300, 2500), 0.8), (crackle(0.3, 9), 0.3),
                                      (phrase(BRASS, "[DA][Ad]2", 190), 0.8), (bell(1760), 0.3, 0.09))),
    "pickup_speed": (-19, lambda: hall((whoosh(0.22, 1200, 7000), 0.6), (rising(0.2, 500, 2000), 0.4),
                                       (chimes([2, 3, 4, 5, 7], 0.035, 0.22), 0.5))),
    "pickup_coins": (-20, lambda: hall((jingle(0.16, 5), 0.8), (chimes([4, 3, 7], 0.055, 0.3), 0.6))),
    "shield_on": (-19, lambda: hall((rising(0.35, 130, 392), 0.8), (whoosh(0.35, 500, 4000), 0.5),
                                    (metal(784, 0.7), 0.7, 0.22), (bell(1175, 0.7), 0.4, 0.22))),
    "shield_off": (-21, lambda: hall((rising(0.4, 523, 120), 0.7), (bubble(600), 0.7),
                                     (chimes([6, 3, 1], 0.07, 0.25), 0.4))),
    "enemy_spawn": (-23, lambda: mix((whoosh(0.45, 200, 1200), 0.7), (cry(0.22, [150, 240], OO), 0.6, 0.35),
                                     (run([bubble(p) for p in (140, 190, 160, 260)], 0.08), 1))),
    "enemy_bite": (-19, lambda: mix((cry(0.13, [170, 230], AH, growl=45), 0.6), (wood(620, 0.05), 1, 0.11),
                                    (thump(140, 0.1), 0.8, 0.11), (rubble(0.12, 8, 2000), 0.6, 0.12))),
    "enemy_hurt": (-19, lambda: mix((thump(170, 0.12), 0.8), (tick(2200, 0.04), 0.6),
                                    (cry(0.18, [620, 820, 520], EH), 1, 0.01))),
    "enemy_death": (-18, lambda: hall((cry(0.36, [700, 760, 450, 210], EH, (24, 0.07)), 0.8), (thump(150), 0.6),
                                      (bubble(330, 0.1), 1, 0.32), (struck(noise(0.3, [2200, 500])), 0.7, 0.32))),
    "runner_snort": (-20, lambda: run([mix((flutter(shaped(noise(d, [1300, 650], 0.6), 1, 0.7, 0.3), 48), 1),
                                           (cry(d, [105, 75], OO, growl=30), 0.6)) for d in (0.14, 0.32)], 0.19)),
    "runner_crash": (-17, lambda: mix((quake(0.45, 12), 1), (wood(190, 0.18), 0.8),
                                      (struck(tone(0.5, [260, 330], REED, (16, 0.12)), 4), 0.25, 0.07))),
    "bullet_shot": (-22, lambda: mix((struck(tone(0.14, [950, 380, 230], (1, 0.3)), 3), 1),
                                     (tick(1400, 0.04), 0.7), (whoosh(0.2, 3000, 1200), 0.35))),
    "bullet_hit": (-23, lambda: mix((thump(190, 0.09), 0.8), (struck(noise(0.16, [2800, 700])), 1),
                                    (run([bubble(p, 0.04) for p in (700, 520)], 0.05), 0.3, 0.04))),
    "ambush": (-17, lambda: mix((rubble(0.25, 16, 2200), 0.6), (thump(100), 0.7), (whoosh(0.2, 400, 2200), 0.6),
                                (cry(0.45, [130, 250, 220, 150], AH, growl=36), 1, 0.07))),
    "tentacles": (-20, lambda: mix((flutter(whoosh(0.55, 250, 1300, 500), 17), 1), (tick(2400, 0.05), 0.6, 0.22),
                                   (scatter(0.5, 12, lambda: bubble(random.uniform(130, 420))), 0.8))),
    "golem_smash": (-13, lambda: reverb(mix((quake(1.1, 36), 1), (wood(120, 0.25), 0.6)), 0.8, 0.3)),
    "golem_hurt": (-16, lambda: hall((cry(0.5, [85, 105, 66], AH, growl=26), 1), (thump(80), 0.6),
                                     (rubble(0.3, 12), 0.6))),
    "golem_death": (-13, lambda: hall((cry(1.3, [95, 115, 80, 60, 40], AH, growl=21), 1), (quake(0.5, 10), 0.5),
                                      (quake(0.6, 14), 0.6, 0.6), (quake(1.4, 50), 1, 1))),
    "cage_break": (-18, lambda: hall((wood(200, 0.16), 1), (metal(470, 0.45), 0.7), (rubble(0.2, 8, 1500), 0.6),
                                     (scatter(0.5, 8, lambda: metal(random.uniform(650, 1500))), 0.6, 0.08))),
    "captive_help": (-21, lambda: hall((flutter(cry(0.6, [470, 540, 520, 480], EH, (11, 0.045)), 11), 1))),
    "captive_death": (-18, lambda: hall((flutter(cry(0.8, [600, 560, 420, 290], EH, (10, 0.05)), 10), 1),
                                        (thump(130), 0.5), (phrase(CELESTA, "_e'2c'2g4"), 0.4, 0.4))),
    "captive_saved": (-17, lambda: hall((flutter(cry(0.3, [500, 620, 720], EH, (13, 0.04)), 13), 0.7),
                                        (phrase(CELESTA, "egac'z[e'g']4", 180), 1, 0.2), (sparkle(0.5), 0.2, 0.6))),
}

# Name: (loudest moment in dB, seconds, recipe).
LOOPS = {
    "step": (-35, 1.2, lambda: mix(*[(hoof(random.uniform(*pitch)), gain, stride * 0.3 + delay)
                                     for stride in range(4)
                                     for pitch, gain, delay in (((480, 560), 0.65, 0.01), ((370, 420), 1, 0.11))])),
    "golem_step": (-26, 1.4, lambda: run([quake(0.4, 5), 0.85 * quake(0.36, 7)], 0.7)),
    "captive_step": (-38, 0.96, lambda: run([hoof(random.uniform(750, 950)) for _ in range(6)], 0.16)),
    "shield_loop": (-35, 2, lambda: mix((hum(2, (196, 197, 294, 392.5), 2), 1), (whoosh(2, 2000, 3500, 2000), 0.12))),
    "shield_fading": (-30, 1, lambda: mix((flutter(hum(1, (185, 277, 371), 4), 4, 1), 1),
                                          (run([bell(740, 0.2)] * 4, 0.25), 0.4, 0.06))),
    "immortal_loop": (-30, 2, lambda: hall((hum(2, (262, 330, 392.5), 4), 0.35),
                                           (chimes([0, 3, 2, 5, 4, 7, 5, 3, 1, 4, 3, 6, 5, 8, 6, 3], 0.125), 1))),
    "immortal_fading": (-28, 1, lambda: mix((flutter(hum(1, (262, 311), 4), 4, 1), 0.4),
                                            (chimes([5, 1, 4, 0], 0.25, 0.2), 1))),
}

"""The lines of mounts, in the order of their ids."""

from mounts.boar import Boar
from mounts.emberhoof import Emberhoof
from mounts.fox import Fox
from mounts.lizard import Lizard
from mounts.ostrich import Ostrich
from mounts.toad import Toad
from mounts.tortoise import Tortoise
from mounts.yak import Yak

LINES = (Lizard, Boar, Ostrich, Toad, Fox, Tortoise, Yak, Emberhoof)

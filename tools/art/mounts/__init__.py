from mounts.lizard import Lizard

LINES = (Lizard,)

"""Turns the score files under assets/sound/ into jobs."""


def jobs(folder):
    return {}

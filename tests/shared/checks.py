"""A failed check, one way for every test script of the front ends: the
condition the test must see, and what it saw instead. The script that runs
the test reports it and keeps what it needs of the failure."""


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)

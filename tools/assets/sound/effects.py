"""The sound effects. The tuned ones share the music's key, so that they never clash with it."""

import random

from .synth import bell, clink, glide, in_hall, knock, looped, mix, pluck, swish


def _run(instrument, pitches, gap, seconds):
    return mix(*((i * gap, 1, instrument(pitch, seconds)) for i, pitch in enumerate(pitches)))


def _chips(count, seconds):
    chance = random.Random(count)
    return mix(
        *(
            (
                seconds * (i + chance.uniform(0, 0.6)) / count,
                chance.uniform(0.5, 1) * (1 - 0.5 * i / count),
                clink(chance.uniform(2100, 3100)),
            )
            for i in range(count)
        )
    )


def _card(start, end, seconds):
    return mix((0, 1, swish(start, end, seconds)), (seconds * 0.7, 0.25, knock(210, 0.05)))


def _fanfare():
    return in_hall(
        mix(
            (0, 0.8, _run(pluck, (0, 4, 7, 12, 16), 0.085, 0.7)),
            (0.46, 0.6, _run(pluck, (-12, 7, 12, 19), 0.015, 1.2)),
            (0.5, 0.22, _run(bell, (24, 28, 31, 36), 0.09, 0.6)),
        )
    )


def _reels():
    ticks = [(i * 0.06, 1 - i % 2 * 0.35, knock(760 + i % 2 * 140, 0.04)) for i in range(16)]
    tune = _run(bell, (12, 16, 19, 16, 14, 19, 21, 19), 0.12, 0.25)
    return looped(mix(*ticks, (0, 0.4, tune)), 0.96)


def _lever():
    ratchet = [(i * 0.045, 0.5, knock(900 - i * 70, 0.035)) for i in range(6)]
    return mix(*ratchet, (0.29, 1, knock(190, 0.16)), (0.32, 0.3, glide(220, 440, 0.18)))


def clips():
    """Each effect's name, its peak as a share of full scale, and its samples."""
    return (
        ("button_click", 0.35, mix((0, 1, knock(880, 0.05)), (0, 0.5, glide(520, 380, 0.06)))),
        ("cards_distribution", 0.35, _card(1500, 3000, 0.12)),
        (
            "cards_open",
            0.4,
            mix((0, 0.7, _card(1200, 2800, 0.1)), (0.09, 1, _card(1700, 3200, 0.13))),
        ),
        ("cards_pack", 0.38, _card(2300, 600, 0.26)),
        ("chips_collected", 0.45, mix((0, 0.5, swish(700, 1400, 0.55)), (0, 1, _chips(18, 0.65)))),
        ("chips_won", 0.42, _chips(5, 0.2)),
        ("other_player_turn", 0.2, knock(440, 0.16)),
        ("player_turn", 0.48, in_hall(_run(bell, (12, 19), 0.12, 0.5), 0.4)),
        ("popup_close", 0.28, mix((0, 1, glide(660, 370, 0.14)), (0, 0.4, swish(1800, 800, 0.12)))),
        ("popup_open", 0.28, mix((0, 1, glide(440, 880, 0.15)), (0, 0.4, swish(800, 1800, 0.13)))),
        ("round_over", 0.4, in_hall(_run(pluck, (7, 4, 0), 0.15, 0.7))),
        ("round_win", 0.6, _fanfare()),
        ("sit", 0.35, mix((0, 1, knock(170, 0.14)), (0.03, 0.6, _run(pluck, (0, 7), 0.08, 0.35)))),
        (
            "stand_up",
            0.3,
            mix((0, 0.6, swish(500, 1100, 0.2)), (0.03, 1, _run(pluck, (7, 0), 0.08, 0.35))),
        ),
        ("turn_timer", 0.33, looped(mix((0, 1, knock(1175)), (0.5, 0.8, knock(880))), 1)),
        ("turn_notification", 0.42, _run(bell, (19, 16, 19), 0.11, 0.4)),
        ("slot_spin", 0.3, _reels()),
        ("spin_stop", 0.45, mix((0, 1, knock(240, 0.12)), (0.01, 0.4, bell(19, 0.25)))),
        ("lever_pulled", 0.45, _lever()),
        ("countdown_1", 0.4, bell(16, 0.35)),
        ("countdown_2", 0.38, bell(14, 0.35)),
        ("countdown_3", 0.36, bell(12, 0.35)),
        ("countdown_0", 0.5, in_hall(_run(bell, (12, 19, 24), 0.02, 0.7), 0.4)),
    )

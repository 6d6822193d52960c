"""Panels, buttons, cards, bars and the marks that go on them."""

"""Turns the registered pictures, fonts and other sources into the files that the game loads."""

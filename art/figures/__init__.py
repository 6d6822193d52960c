"""The skeletal figures: their parts, bones and movements."""

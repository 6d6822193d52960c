"""The loading screen and the start menu."""

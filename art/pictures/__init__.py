"""Every frame of the sprite sheets. Each module registers its pictures when it is imported."""

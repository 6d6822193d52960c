"""The goods: their icons, and the crops and animals that give them."""

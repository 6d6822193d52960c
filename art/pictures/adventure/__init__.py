"""The adventure: its world map, its dialogs and what its levels are built of."""

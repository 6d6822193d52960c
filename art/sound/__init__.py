"""The tune and the effects: scores and synthesis."""

"""The town: its ground, and all that stands on its grid."""

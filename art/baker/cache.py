"""Remembers results under a digest of what they were made from, so that a bake redoes only what changed."""

import hashlib
import os
from pathlib import Path

ART_FOLDER = Path(__file__).resolve().parent.parent


def digest(*content):
    return hashlib.sha1(b"".join(c if isinstance(c, bytes) else repr(c).encode() for c in content)).hexdigest()


def package_digest(package):
    return digest([source.read_bytes() for source in sorted((ART_FOLDER / package).rglob("*.py"))])


class Cache:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)
        self.baker_version = package_digest("baker")

    def get(self, key, make):
        """The bytes that `make` returned for `key`, now or in an earlier run."""
        entry = self.folder / digest(self.baker_version, key)
        if not entry.exists():
            draft = entry.with_suffix(f".{os.getpid()}-{id(make)}")
            draft.write_bytes(make())
            draft.rename(entry)
        return entry.read_bytes()

"""Remembers results under a digest of what they were made from, so that a bake redoes only what changed."""

import ast
import hashlib
import importlib.util
import os
from functools import cache
from pathlib import Path

ART_FOLDER = Path(__file__).resolve().parent.parent


def digest(*content):
    return hashlib.sha1(b"".join(c if isinstance(c, bytes) else repr(c).encode() for c in content)).hexdigest()


def package_digest(package):
    return digest([source.read_bytes() for source in sorted((ART_FOLDER / package).rglob("*.py"))])


def _imported_by(path):
    """The names of the modules that a source imports, and of the submodules that it might import from a package."""
    for node in ast.walk(ast.parse(path.read_bytes())):
        if isinstance(node, ast.Import):
            yield from (alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
            yield node.module
            yield from (f"{node.module}.{alias.name}" for alias in node.names)


def _art_source(module):
    try:
        spec = importlib.util.find_spec(module)
    except (ImportError, ValueError):
        return None
    path = Path(spec.origin) if spec and spec.origin else None
    return path if path and path.is_relative_to(ART_FOLDER) else None


@cache
def module_digest(module):
    """A digest of the module's source and of every source under art/ that it imports, directly or not."""
    sources = {}
    waiting = [module]
    while waiting:
        name = waiting.pop()
        if name not in sources and (path := _art_source(name)):
            sources[name] = path
            waiting += _imported_by(path)
    return digest([sources[name].read_bytes() for name in sorted(sources)])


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

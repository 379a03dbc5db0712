"""Finds the scripts and fingerprints each one together with everything that it imports from the package."""

import ast
import hashlib

SCRIPT_FOLDERS = ("art", "sound")


def digest(data):
    return hashlib.sha256(data).hexdigest()[:32]


def imported_names(name, path):
    """Every dotted name that the module's imports might refer to, and the packages above them."""
    package = name.split(".") if path.name == "__init__.py" else name.split(".")[:-1]
    targets = [package]
    for node in ast.walk(ast.parse(path.read_bytes(), str(path))):
        if isinstance(node, ast.Import):
            targets += [alias.name.split(".") for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = package[: len(package) - node.level + 1] if node.level else []
            base = base + (node.module.split(".") if node.module else [])
            targets += [base + [alias.name] for alias in node.names]
    return sorted({".".join(parts[: end + 1]) for parts in targets for end in range(len(parts))})


def fingerprint_scripts(sources, cache):
    """Returns {module name: a key that changes whenever the script's output might}."""
    hashes, imports = {}, {}
    for path in sources.rglob("*.py"):
        name = ".".join(path.relative_to(sources).with_suffix("").parts).removesuffix(".__init__")
        hashes[name] = digest(name.encode() + path.read_bytes())
        imports[name] = cache.remember(hashes[name], lambda: imported_names(name, path))

    def closure(name, seen):
        if name in hashes and name not in seen:
            seen.add(name)
            for other in imports[name]:
                closure(other, seen)
        return seen

    return {
        name: digest(" ".join([name, *sorted(hashes[used] for used in closure(name, set()))]).encode())
        for name in sorted(hashes)
        if name.split(".")[0] in SCRIPT_FOLDERS
    }

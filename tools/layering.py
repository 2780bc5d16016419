"""Reads every #include in Classes/ and fails on an edge that the layers do not allow, or on a cycle between folders.

The layers, from the bottom, are those of LAYERS. A file may include any header of a layer below its own. Within its
own layer it may include the headers of its own folder, and of another folder only those that the other lists in its
`interface.txt`. The folders between which the rules and cycles count are the features: `quests/ladder`, `world/roles`,
or the files directly in a subsystem's folder, such as `world` for `World.h`. Every include that breaks a rule, and
every edge of a cycle, must be listed in `Classes/layers.txt` with its reason; a listed edge that no longer occurs must
be struck from it, so that the list only shrinks. An edge there is a line `source -> target`, perhaps followed by a
comment; the comment lines above a block of edges give their reason.

    python3 tools/layering.py [PROJECT_FOLDER]
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

# From the bottom. The subsystems of one entry form one layer.
LAYERS = (("engine",), ("foundation",), ("ui",), ("world",), ("combat", "items"), ("quests", "social", "trade"), ("app",))
# Only the layers that hold features have interfaces; foundation and ui are libraries that anyone may use whole.
LAYERS_WITH_FEATURES = {"world", "combat", "items", "quests", "social", "trade", "app"}
INTERFACE_LIST = "interface.txt"
EXCEPTIONS = "layers.txt"

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# An edge, and after it what it includes, for the reader.
EXCEPTION = re.compile(r"^(\S+)\s*->\s*(\S+)\s*(#.*)?$")


@dataclass
class Edge:
    source: str  # the including feature
    target: str  # the included feature
    files: list = field(default_factory=list)  # (including file, included header) pairs


def layer_of(subsystem):
    for rank, layer in enumerate(LAYERS):
        if subsystem in layer:
            return rank
    return None


def feature_of(path):
    """`world/roles` for `world/roles/names/NameMgr2.h`, `world` for `world/World.h`."""
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def interfaces_of(classes, feature):
    listing = classes / feature / INTERFACE_LIST
    if not listing.is_file():
        return set()
    lines = (line.split("#")[0].strip() for line in listing.read_text(encoding="utf-8").splitlines())
    return {f"{feature}/{line}" for line in lines if line}


def read_includes(root):
    """Yields (including file, included file), both relative to Classes/ or, for the engine, to engine/."""
    classes = root / "Classes"
    for source in sorted(classes.rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        including = source.relative_to(classes).as_posix()
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if (classes / included).is_file():
                yield including, included
            elif (root / "engine" / included).is_file():
                yield including, "engine/" + included
            # Anything else is a library's header: no layer of ours.


def read_exceptions(path):
    """{(source, target): reason}, and the lines that are neither. A reason is the run of comments above its edges."""
    exceptions, problems, reason, after_comment = {}, [], [], False
    if not path.is_file():
        return exceptions, problems
    for line_number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if line.startswith("#"):
            reason = reason if after_comment else []
            reason.append(line.lstrip("# "))
        elif match := EXCEPTION.match(line):
            if not reason:
                problems.append(f"{path.name}:{line_number}: the edge {line} has no reason above it")
            exceptions[match.group(1, 2)] = " ".join(reason)
        elif line:
            problems.append(f"{path.name}:{line_number}: not an edge 'source -> target': {line}")
        else:
            reason = []
        after_comment = line.startswith("#")
    return exceptions, problems


def find_cycles(edges):
    """The strongly connected components with more than one member (Tarjan's algorithm, iterative)."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
        graph.setdefault(target, set())
    index, low, on_stack, stack, components, counter = {}, {}, set(), [], [], 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = counter
                    counter += 1
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph[successor]))))
                    advanced = True
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    components.append(sorted(component))
    return components


def check(root):
    """The problems found, one line each; none when the layers hold."""
    root = Path(root)
    classes = root / "Classes"
    exceptions, problems = read_exceptions(classes / EXCEPTIONS)
    interfaces = {}
    edges = {}
    for including, included in read_includes(root):
        source, target = feature_of(including), feature_of(included)
        if source == target:
            continue
        edge = edges.setdefault((source, target), Edge(source, target))
        edge.files.append((including, included))

    forbidden = {}
    for key, edge in edges.items():
        source_layer = layer_of(edge.source.split("/")[0])
        target_layer = layer_of(edge.target.split("/")[0])
        if source_layer is None or target_layer is None:
            problems.append(f"{edge.files[0][0]}: {edge.source} or {edge.target} belongs to no layer")
            continue
        if target_layer > source_layer:
            forbidden[key] = f"includes the higher layer {edge.target}: " + ", ".join(f[1] for f in edge.files)
        elif target_layer == source_layer and edge.source.split("/")[0] in LAYERS_WITH_FEATURES:
            if edge.target not in interfaces:
                interfaces[edge.target] = interfaces_of(classes, edge.target)
            private = sorted({f[1] for f in edge.files if f[1] not in interfaces[edge.target]})
            if private:
                forbidden[key] = f"includes headers outside {edge.target}'s interface: " + ", ".join(private)

    for key, why in sorted(forbidden.items()):
        if key not in exceptions:
            problems.append(f"{key[0]} -> {key[1]} {why}")

    # A cycle counts among the edges that the rules allow and the list does not excuse.
    remaining = [key for key in edges if key not in exceptions and key not in forbidden]
    for component in find_cycles(remaining):
        members = set(component)
        inside = sorted(key for key in remaining if key[0] in members and key[1] in members)
        problems.append("the folders " + ", ".join(component) + " include each other: " +
                        "; ".join(f"{s} -> {t}" for s, t in inside))

    for key in sorted(set(exceptions) - set(edges)):
        problems.append(f"{EXCEPTIONS} lists {key[0]} -> {key[1]}, which no longer occurs: strike it")
    for key in sorted(set(exceptions) & set(edges)):
        if key not in forbidden and not _closes_cycle(key, remaining):
            problems.append(f"{EXCEPTIONS} lists {key[0]} -> {key[1]}, which the layers allow now: strike it")
    return problems


def _closes_cycle(key, remaining):
    """Whether an excused edge is needed to excuse a cycle: its target reaches its source without it."""
    graph = {}
    for source, target in remaining:
        graph.setdefault(source, set()).add(target)
    seen, todo = set(), [key[1]]
    while todo:
        node = todo.pop()
        if node == key[0]:
            return True
        if node not in seen:
            seen.add(node)
            todo.extend(graph.get(node, ()))
    return False


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems; see docs/architecture.md, 'Layers'")
        return 1
    print("The includes of Classes/ keep to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

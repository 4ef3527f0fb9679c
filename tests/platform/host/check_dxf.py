"""Reads a drawing file with ezdxf and prints its audit result, layers and the geometry of its
lines, arcs, circles and polylines, one line each, for the drawing-file test to compare."""
import sys

import ezdxf


def num(*values):
    return " ".join(f"{v:.6f}" for v in values)


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("audit", len(auditor.errors), len(auditor.fixes))
    for problem in auditor.errors + auditor.fixes:
        print("problem", problem.code, problem.message)
    for layer in doc.layers:
        if layer.dxf.name == "Defpoints":  # ezdxf adds it when it loads a file
            continue
        print("LAYER", layer.dxf.name, abs(layer.dxf.color), int(layer.is_on()), layer.dxf.linetype.upper())
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind == "LINE":
            print(kind, e.dxf.layer, num(*e.dxf.start, *e.dxf.end))
        elif kind == "CIRCLE":
            print(kind, e.dxf.layer, num(*e.dxf.center, e.dxf.radius))
        elif kind == "ARC":
            print(kind, e.dxf.layer, num(*e.dxf.center, e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle))
        elif kind == "LWPOLYLINE":
            points = [num(x, y, b) for x, y, _, _, b in e.get_points("xyseb")]
            print(kind, e.dxf.layer, int(e.closed), " ".join(points))
        else:
            print(kind)


if __name__ == "__main__":
    main(sys.argv[1])

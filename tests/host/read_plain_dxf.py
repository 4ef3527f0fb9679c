"""Prints what another program sees in a plain export: the audit result and every model-space
entity with its layer, colour (256 = by layer) and geometry, one line each."""
import sys

import ezdxf


def fmt(*values):
    return " ".join(f"{v:g}" for v in values)


def describe(e):
    kind = e.dxftype()
    head = f"{kind} {e.dxf.layer} {e.dxf.color}"
    if kind == "LWPOLYLINE":
        points = ";".join(fmt(x, y, b) for x, y, _, _, b in e.get_points("xyseb"))
        return f"{head} closed={int(e.closed)} {points}"
    if kind == "CIRCLE":
        return f"{head} {fmt(e.dxf.center.x, e.dxf.center.y, e.dxf.radius)}"
    if kind == "ARC":
        return f"{head} {fmt(e.dxf.center.x, e.dxf.center.y, e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle)}"
    if kind == "TEXT":
        return f"{head} {e.dxf.text} {fmt(e.dxf.insert.x, e.dxf.insert.y, e.dxf.height)}"
    if kind == "LINE":
        return f"{head} {fmt(e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)}"
    return head


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("audit", len(auditor.errors), len(auditor.fixes))
    for problem in auditor.errors + auditor.fixes:
        print("problem", problem.code, problem.message)
    for e in doc.modelspace():
        print(describe(e))


if __name__ == "__main__":
    main(sys.argv[1])

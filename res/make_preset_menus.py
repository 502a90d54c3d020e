#!/usr/bin/env python3
"""Writes PresetMenus.rc: the preset menus of the in-place editors, one item per row of the preset table
(model/PresetTable.cpp), and EngineMenuItems.rc: the engine rows again, for the Tools menu's engine popup.
Run it again after changing the table."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, '..', 'model', 'PresetTable.cpp')
OUT = os.path.join(HERE, 'PresetMenus.rc')
ENGINE_ITEMS = os.path.join(HERE, 'EngineMenuItems.rc')

# The engine import, which the engine menus offer after the rows.
ENGINE_MENU = 135
ENGINE_IMPORT_ITEM = 'MENUITEM "Import Pistora Engine File...", 33500'

# Menu resource id, title, first and last command id of the rows it lists.
MENUS = [
    (148, 'Tracks', 33720, 33761),
    (124, 'Vehicle Type', 33520, 33578),
    (135, 'Engine Types', 33450, 33475),
    (168, 'Front Suspension', 33950, 33965),
    (125, 'Transmission Type', 33600, 33668),
    (123, 'Transmission Coupling Type', 33380, 33387),
    (128, 'Rear Drive Ratios', 33390, 33396),
    (121, 'Drive Wheels Type', 33333, 33334),
    (133, 'Driving Style', 33440, 33442),
    (134, 'Weather Conditions', 33430, 33436),
]

ROW = re.compile(r'^\s*\{(\d+),\s*(\d+),\s*"((?:[^"\\]|\\.)*)",\s*\{([^}]*)\}')


def rows():
    found = {}
    with open(TABLE) as table:
        for line in table:
            m = ROW.match(line)
            if m:
                values = [v.strip().rstrip('f') for v in m.group(4).split(',')]
                found[int(m.group(1))] = (m.group(3), float(values[0]))
    return found


def item_text(name, first_value):
    # Axle-ratio rows have no name: the ratio itself is the item.
    text = name if name else '%.2f' % first_value
    return text.replace('&', '&&')


def items(table, first, last, indent):
    return ['%sMENUITEM "%s", %d' % (indent, item_text(*table[command]), command)
            for command in range(first, last + 1)]


def main():
    table = rows()
    lines = ['// The preset menus: one item per row of the preset table. Written by make_preset_menus.py.', '']
    for menu_id, title, first, last in MENUS:
        lines += ['%d MENU' % menu_id, 'BEGIN', '  POPUP "%s"' % title, '  BEGIN']
        lines += items(table, first, last, '    ')
        if menu_id == ENGINE_MENU:
            lines += ['    MENUITEM SEPARATOR', '    ' + ENGINE_IMPORT_ITEM]
        lines += ['  END', 'END', '']
    with open(OUT, 'w') as out:
        out.write('\n'.join(lines))
    first, last = next((m[2], m[3]) for m in MENUS if m[0] == ENGINE_MENU)
    engine = ['// The engine rows of the preset table, for a popup of the Tools menu. Written by make_preset_menus.py.']
    engine += items(table, first, last, '      ')
    with open(ENGINE_ITEMS, 'w') as out:
        out.write('\n'.join(engine) + '\n')


if __name__ == '__main__':
    main()

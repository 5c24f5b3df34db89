#!/usr/bin/env python3
"""Cuts one of Qt's catalogs down to the contexts the program shows, so that the browser build,
which carries its catalogs inside it, carries only those: Qt's buttons, its progress and message
dialogs, the lists' and menus' key names.
  qtcatalog.py LCONVERT LRELEASE IN.qm OUT.qm"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SHOWN = {'QPlatformTheme', 'QGnomeTheme', 'QProgressDialog', 'QMessageBox', 'QDialogButtonBox', 'QShortcut',
         'QLineEdit', 'QWidgetTextControl', 'QComboBox', 'QAccessibleButton', 'QMenu'}

lconvert, lrelease, catalog, out = sys.argv[1:5]
with tempfile.TemporaryDirectory() as work:
    whole, cut = os.path.join(work, 'whole.ts'), os.path.join(work, 'cut.ts')
    subprocess.run([lconvert, '-i', catalog, '-o', whole], check=True)
    tree = ElementTree.parse(whole)
    root = tree.getroot()
    for context in list(root.findall('context')):
        if context.findtext('name') not in SHOWN:
            root.remove(context)
    tree.write(cut, encoding='utf-8', xml_declaration=True)
    subprocess.run([lrelease, '-silent', cut, '-qm', out], check=True)

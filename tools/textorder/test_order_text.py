#!/usr/bin/env python3
"""The path-text list's choice of functions, on made-up symbol tables."""

import importlib.util
import os
import unittest

spec = importlib.util.spec_from_file_location("order_text", os.path.join(os.path.dirname(__file__), "order-text.py"))
order_text = importlib.util.module_from_spec(spec)
spec.loader.exec_module(order_text)


class PathFunctionsTest(unittest.TestCase):
    def test_a_called_function_brings_its_copies_and_thunks_but_not_its_cold_part_nor_start_up_code(self):
        recorded = {0x10: ["_ZN4Game4StepEv"], 0x40: ["main"], 0x50: ["_GLOBAL__sub_I__ZN4Game4StepEv"], 0x20: ["_ZN4Page4ShowEv", "_ZN4Page4ShowEv.alias"],
                    0x30: ["_ZN4Page4HideEv"]}
        plain = {"_ZN4Game4StepEv", "_ZN4Game4StepEv.isra.0", "_ZN4Game4StepEv.cold", "_ZN4Page4ShowEv.part.1",
                 "_ZThn8_N4Page4ShowEv", "_ZTv0_n24_N4Page4ShowEv", "_ZN4Page4HideEv", "_ZN4Page4DrawEv",
                 "main@plt", "main", "_GLOBAL__sub_I__ZN4Game4StepEv"}
        # 0x30 was never called; an address the recording's table does not know is passed over.
        got = order_text.path_functions([0x40, 0x50, 0x20, 0x10, 0x99], recorded, plain)
        self.assertEqual(["_ZN4Game4StepEv", "_ZN4Game4StepEv.isra.0", "_ZN4Page4ShowEv.part.1",
                          "_ZThn8_N4Page4ShowEv", "_ZTv0_n24_N4Page4ShowEv"], got)

    def test_a_called_library_function_brings_the_programs_own_copies_of_it(self):
        plain = {"_ZNSs6assignEv.isra.0", "_ZNSs6assignEv.constprop.0", "_ZNSs6assignEv.cold", "_ZNSs7compareEv.isra.0"}
        got = order_text.path_functions([], {}, plain, ["_ZNSs6assignEv"])
        self.assertEqual(["_ZNSs6assignEv.constprop.0", "_ZNSs6assignEv.isra.0"], got)

    def test_the_script_gathers_the_functions_then_the_whole_archives_before_the_rest(self):
        script = order_text.linker_script(["_ZN1a1fEv"], ["libz.a"])
        body = script[script.index("SECTIONS"):]
        self.assertEqual("SECTIONS\n{\n  .text.path : {\n    *(.text._ZN1a1fEv)\n    *libz.a:*(.text .text.*)\n"
                         "  }\n}\nINSERT BEFORE .text;\n", body)


if __name__ == "__main__":
    unittest.main()

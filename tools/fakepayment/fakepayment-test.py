#!/usr/bin/env python3
"""The payment peer's deliveries: every purchase it delivers, and only those, reaches the file the
fake game server credits the player's diamonds from."""
import base64
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
PEER = os.path.join(HERE, "fakepayment.py")
PAY_KEY = b"TESTPAYKEY-16CHR"

spec = importlib.util.spec_from_file_location("fakepayment", PEER)
fakepayment = importlib.util.module_from_spec(spec)
spec.loader.exec_module(fakepayment)


class Deliveries(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.file = os.path.join(self.folder.name, "deliveries")
        self.peer = subprocess.Popen([sys.executable, PEER, "--deliveries", self.file], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self.url = "http://127.0.0.1:%d" % int(self.peer.stdout.readline().split()[1])
        self.control("/_peer/keys", {"pay": PAY_KEY.decode()})

    def tearDown(self):
        self.peer.stdin.close()
        self.peer.wait(10)
        self.peer.stdout.close()
        self.folder.cleanup()

    def post(self, path, body):
        request = urllib.request.Request(self.url + path, data=body)
        try:
            with urllib.request.urlopen(request, timeout=10) as answer:
                return answer.read()
        except urllib.error.HTTPError as error:
            return error.read()

    def control(self, path, message):
        self.post(path, json.dumps(message).encode())

    def send(self, cmd, bill, product, receipt=""):
        secret = ("productid=%s&uin=PLAYER0001" % product).encode()
        cipher = fakepayment.aes_ecb(PAY_KEY, fakepayment.fill16(secret, b"a"), True)
        # A receipt is in the plain part before the bill, as the payment SDK lays out its delivery.
        sent = "&receipt=" + urllib.parse.quote(receipt, safe="") if receipt else ""
        form = "uin=PLAYER0001&cmd=%s%s&billno=%s&msg_len=%d&encrypt_msg=%s" % (cmd, sent, bill, len(secret),
                                                                                cipher.hex())
        self.post("/v1/r/1450000001/mobile_pay_order", form.encode())

    @staticmethod
    def receipt(transaction, product):
        """A store receipt in Base64, laid out as the store stand-in writes it."""
        info = '{\n\t"product-id" = "%s";\n\t"transaction-id" = "%s";\n}' % (product, transaction)
        text = '{\n\t"signature" = "x";\n\t"purchase-info" = "%s";\n}' % base64.b64encode(info.encode()).decode()
        return base64.b64encode(text.encode()).decode()

    def delivered(self):
        if not os.path.exists(self.file):
            return []
        with open(self.file) as f:
            return [json.loads(line) for line in f]

    def test_only_accepted_deliveries_are_told(self):
        self.control("/_peer/script", {"key": "provide", "replies": [
            {"reply": {"ret": 0, "msg": "ok"}},
            {"reply": {"ret": 1001, "msg": "refused"}},
            {"status": 500, "reply": {"ret": 0}},
            {"mode": "raw", "body": "not json"},
            {"reply": {"ret": 0, "msg": "ok"}}]})
        rows = [
            # (command, bill, product): only the first and the last are deliveries accepted
            ("provide", "B1", "vg.diamonds.300"),
            ("provide", "B2", "vg.diamonds.60"),
            ("provide", "B3", "vg.diamonds.60"),
            ("provide", "B4", "vg.diamonds.60"),
            ("order", "B5", "vg.diamonds.60"),
            ("provide", "B6", "vg.diamonds.980"),
        ]
        for row in rows:
            self.send(*row)
        self.assertEqual([{"openId": "PLAYER0001", "productId": "vg.diamonds.300", "billno": "B1"},
                          {"openId": "PLAYER0001", "productId": "vg.diamonds.980", "billno": "B6"}], self.delivered())

    def test_a_store_receipts_delivery_is_the_bill_of_its_transaction(self):
        # The payment SDK delivers a store purchase by its receipt, with an empty bill number: each
        # purchase is still a bill of its own, and the same receipt the same bill.
        rows = [
            ("", "vg.diamonds.300", self.receipt("1", "vg.diamonds.300"), "store-1"),
            ("", "vg.diamonds.60", self.receipt("2", "vg.diamonds.60"), "store-2"),
            ("", "vg.diamonds.60", self.receipt("2", "vg.diamonds.60"), "store-2"),
            ("", "vg.diamonds.60", "not a receipt", ""),
            ("B7", "vg.diamonds.60", self.receipt("3", "vg.diamonds.60"), "B7"),
        ]
        for bill, product, receipt, _ in rows:
            self.send("provide", bill, product, receipt)
        self.assertEqual([row[3] for row in rows], [line["billno"] for line in self.delivered()])


if __name__ == "__main__":
    unittest.main(verbosity=1)

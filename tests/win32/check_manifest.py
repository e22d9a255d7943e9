"""The Windows application manifest, read with an XML parser: every setting the
loader acts on, in the namespaces where the loader looks for it."""

import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))
from resource_checks import check, main  # noqa: E402

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V2 = "urn:schemas-microsoft-com:asm.v2"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPAT = "urn:schemas-microsoft-com:compatibility.v1"
WS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
WS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"

SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Windows Vista
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # Windows 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10
}


def q(namespace, name):
    return f"{{{namespace}}}{name}"


def only(parent, path, what):
    found = parent.findall(path)
    check(len(found) == 1, f"expected one {what}, found {len(found)}")
    return found[0]


def body(args):
    (path,) = args
    root = ET.parse(path).getroot()
    check(root.tag == q(ASM_V1, "assembly"), f"root element is {root.tag}")
    check(root.get("manifestVersion") == "1.0", "manifestVersion is not 1.0")

    identity = only(root, q(ASM_V1, "assemblyIdentity"), "assembly identity")
    check(identity.get("type") == "win32" and identity.get("name"),
          "the assembly identity needs type win32 and a name")
    check(re.fullmatch(r"\d+\.\d+\.\d+\.\d+", identity.get("version") or ""),
          "the assembly identity's version needs four numbers")
    description = only(root, q(ASM_V1, "description"), "description")
    check((description.text or "").strip(), "the description is empty")

    controls = only(root, "/".join(q(ASM_V1, n) for n in
                                   ("dependency", "dependentAssembly", "assemblyIdentity")),
                    "dependency")
    wanted = {"type": "win32", "name": "Microsoft.Windows.Common-Controls",
              "version": "6.0.0.0", "processorArchitecture": "*",
              "publicKeyToken": "6595b64144ccf1df", "language": "*"}
    for key, value in wanted.items():
        check(controls.get(key) == value,
              f"common-controls dependency: {key} is {controls.get(key)!r}, not {value!r}")

    # The loader takes the trust section in either of these namespaces.
    levels = [e for ns in (ASM_V2, ASM_V3) for e in root.findall(
        "/".join(q(ns, n) for n in ("trustInfo", "security", "requestedPrivileges",
                                    "requestedExecutionLevel")))]
    check(len(levels) == 1, f"expected one requested execution level, found {len(levels)}")
    check(levels[0].get("level") == "asInvoker", f"execution level {levels[0].get('level')!r}")
    check(levels[0].get("uiAccess") == "false", f"UI access {levels[0].get('uiAccess')!r}")

    settings = only(root, f"{q(ASM_V3, 'application')}/{q(ASM_V3, 'windowsSettings')}",
                    "windowsSettings")
    dpi = only(settings, q(WS_2005, "dpiAware"), "dpiAware")
    check((dpi.text or "").strip() == "True", f"dpiAware is {dpi.text!r}")
    # dpiAwareness would override dpiAware and could ask for per-monitor awareness.
    check(settings.find(q(WS_2016, "dpiAwareness")) is None, "per-monitor dpiAwareness is set")
    long_paths = only(settings, q(WS_2016, "longPathAware"), "longPathAware")
    check((long_paths.text or "").strip() == "false", f"longPathAware is {long_paths.text!r}")

    systems = root.findall(f"{q(COMPAT, 'compatibility')}/{q(COMPAT, 'application')}/"
                           f"{q(COMPAT, 'supportedOS')}")
    ids = [s.get("Id") for s in systems]
    check(len(ids) == len(set(ids)) and set(ids) == SUPPORTED_OS,
          f"supported systems are {ids}")


main(body)

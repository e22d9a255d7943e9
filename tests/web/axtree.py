"""The page's accessibility tree as Chromium hands it to a screen reader,
through the DevTools protocol: nodes with their roles, names and states, the
node of an element, and an element pressed as assistive technology presses
it (its default action, a click on the DOM node behind the tree's node)."""


def value(field):
    return (field or {}).get("value")


class AXNode:
    def __init__(self, raw):
        self.raw = raw
        self.id = raw["nodeId"]
        self.ignored = raw.get("ignored", False)
        self.role = value(raw.get("role"))
        self.name = value(raw.get("name")) or ""
        self.description = value(raw.get("description")) or ""
        self.properties = {p["name"]: value(p.get("value")) for p in raw.get("properties", [])}
        self.children = raw.get("childIds", [])
        self.dom = raw.get("backendDOMNodeId")

    def __repr__(self):
        return f"<{self.role} {self.name!r} {self.properties}>"


class AXTree:
    def __init__(self, browser):
        self.b = browser
        self.nodes = [AXNode(n) for n in browser.cdp("Accessibility.getFullAXTree")["nodes"]]
        self.by_id = {n.id: n for n in self.nodes}
        self.by_dom = {n.dom: n for n in self.nodes if n.dom is not None}

    def of(self, element_id):
        """The node of the element with this id, or None."""
        dom = backend_node(self.b, element_id)
        return self.by_dom.get(dom) if dom is not None else None

    def shown(self):
        return [n for n in self.nodes if not n.ignored]

    def with_role(self, *roles):
        return [n for n in self.shown() if n.role in roles]

    def descendants(self, node):
        out, todo = [], list(node.children)
        while todo:
            child = self.by_id.get(todo.pop(0))
            if child is not None:
                out.append(child)
                todo[:0] = child.children
        return out

    def text_under(self, node):
        """What a screen reader reads inside a node: its static texts."""
        return " ".join(n.name for n in self.descendants(node)
                        if n.role in ("StaticText", "text") and not n.ignored and n.name)


def backend_node(browser, element_id):
    root = browser.cdp("DOM.getDocument", depth=0)["root"]["nodeId"]
    node = browser.cdp("DOM.querySelector", nodeId=root, selector=f"[id='{element_id}']")
    if not node.get("nodeId"):
        return None
    return browser.cdp("DOM.describeNode", nodeId=node["nodeId"])["node"]["backendNodeId"]


def press(browser, element_id):
    """What a screen reader's activation does to an element: the click of its
    default action, on the DOM node, wherever the pointer is."""
    dom = backend_node(browser, element_id)
    target = browser.cdp("DOM.resolveNode", backendNodeId=dom)["object"]["objectId"]
    browser.cdp("Runtime.callFunctionOn", objectId=target,
                functionDeclaration="function () { this.click(); }")

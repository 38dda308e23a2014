"""One module per screen or family of screens. Each module defines templates(), which returns a list
of (path, tree) pairs: path is the template file's path under data/ without ".prefab.json" (for
example "Assets/Arts/Prefabs/UI/ShopPage"); gen_ui_templates.py writes every module's templates."""

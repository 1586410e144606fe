import sys
from pathlib import Path

# Run as a folder, Python puts the package itself on the path; its parent is what imports need.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from assetbuild.cli import main

if __name__ == "__main__":
    sys.exit(main())

"""Builds a TensorFlow Lite file from array expressions on tensors of fixed shape."""

import flatbuffers
import numpy as np

FLOAT32, INT32 = 0, 2

# Operator name: (builtin code, version, type of its options table or 0).
OPERATORS = {
    "add": (0, 1, 11), "concatenate": (2, 1, 10), "floor": (8, 1, 0), "dense": (9, 5, 8),
    "sigmoid": (14, 1, 0), "mul": (18, 1, 21), "relu": (19, 1, 0), "reshape": (22, 1, 0),
    "softmax": (25, 1, 9), "gather": (36, 1, 23), "transpose": (39, 1, 0), "mean": (40, 1, 27),
    "sub": (41, 1, 28), "div": (42, 1, 29), "top_k": (48, 1, 0), "cast": (53, 1, 0),
    "maximum": (55, 1, 0), "minimum": (57, 1, 0), "log": (73, 1, 0), "amax": (82, 1, 27),
}


class Tensor:
    """A value of the graph. Wherever two are combined, either may be a number or an array."""

    __array_ufunc__ = None  # Makes `array * tensor` come here.

    def __init__(self, graph, shape, kind=FLOAT32, data=None):
        self.graph, self.shape, self.kind, self.data = graph, tuple(shape), kind, data

    def _apply(self, name, others, shape, kind=FLOAT32, options=()):
        result = Tensor(self.graph, shape, kind)
        inputs = [self] + [self.graph.constant(other) for other in others]
        self.graph.operations.append((name, inputs, [result], options))
        return result

    def _broadcast(self, name, other):
        other = self.graph.constant(other)
        return self._apply(name, [other], np.broadcast_shapes(self.shape, other.shape))

    def __add__(self, other):
        return self._broadcast("add", other)

    def __sub__(self, other):
        return self._broadcast("sub", other)

    def __rsub__(self, other):
        return self.graph.constant(other) - self

    def __mul__(self, other):
        return self._broadcast("mul", other)

    def __truediv__(self, other):
        return self._broadcast("div", other)

    __radd__ = __add__
    __rmul__ = __mul__

    def __matmul__(self, matrix):
        return self.dense(np.transpose(matrix), np.zeros(np.shape(matrix)[1]))

    def __getitem__(self, rows):
        """Rows by number, slice, list or index tensor. A number keeps its axis."""
        if not isinstance(rows, Tensor):
            rows = self.graph.constant(np.atleast_1d(np.arange(self.shape[0])[rows]), INT32)
        return self._apply("gather", [rows], rows.shape + self.shape[1:])

    def maximum(self, other):
        return self._broadcast("maximum", other)

    def minimum(self, other):
        return self._broadcast("minimum", other)

    def clip(self, low, high):
        return self.maximum(low).minimum(high)

    def at_least(self, count):
        """1 where a whole number reaches `count`, else 0."""
        return (self - (np.asarray(count) - 1)).clip(0, 1)

    def relu(self):
        return self._apply("relu", [], self.shape)

    def sigmoid(self):
        return self._apply("sigmoid", [], self.shape)

    def log(self):
        return self._apply("log", [], self.shape)

    def floor(self):
        return self._apply("floor", [], self.shape)

    def softmax(self):
        return self._apply("softmax", [], self.shape, options=[("Float32", 0, 1.0)])

    def to_index(self):
        return self._apply("cast", [], self.shape, INT32)

    def dense(self, weight, bias, relu=False):
        """A fully connected layer on the last axis; `weight` is outputs by inputs."""
        assert np.shape(weight)[1] == self.shape[-1]
        return self._apply("dense", [weight, bias], self.shape[:-1] + (len(weight),),
                           options=[("Int8", 0, int(relu)), ("Bool", 2, True)])

    def sum(self):
        """Over the last axis, which is kept. As a product it is far quicker than a reduction."""
        return self @ np.ones((self.shape[-1], 1))

    def sum_rows(self):
        return self.T.sum().reshape(1, -1)

    def mean_rows(self):
        axes = self.graph.constant([1, 2], INT32)
        image = self.reshape(1, self.shape[0], 1, -1)
        return image._apply("mean", [axes], (1, self.shape[1]), options=[("Bool", 0, False)])

    def max_rows(self):
        return self._apply("amax", [self.graph.constant([0], INT32)], (1,) + self.shape[1:],
                           options=[("Bool", 0, True)])

    def reshape(self, *shape):
        shape = np.empty(self.shape).reshape(shape).shape
        return self._apply("reshape", [self.graph.constant(shape, INT32)], shape, self.kind)

    def transpose(self, *axes):
        shape = [self.shape[axis] for axis in axes]
        return self._apply("transpose", [self.graph.constant(axes, INT32)], shape)

    @property
    def T(self):
        return self.reshape(*self.shape[::-1]) if 1 in self.shape else self.transpose(1, 0)

    def columns(self, chosen):
        return self @ np.eye(self.shape[-1])[:, chosen].reshape(self.shape[-1], -1)

    def top_indices(self, count):
        """Where the `count` largest values of a vector are."""
        values, indices = Tensor(self.graph, [count]), Tensor(self.graph, [count], INT32)
        inputs = [self, Tensor(self.graph, [], INT32, np.int32(count))]
        self.graph.operations.append(("top_k", inputs, [values, indices], ()))
        return indices


def concatenate(parts, axis=0):
    graph = next(part.graph for part in parts if isinstance(part, Tensor))
    parts = [graph.constant(part) for part in parts]
    shape = np.concatenate([np.empty(part.shape) for part in parts], axis).shape
    return parts[0]._apply("concatenate", parts[1:], shape, options=[("Int32", 0, axis)])


class Graph:
    def __init__(self, input_shape):
        self.operations = []
        self.input = Tensor(self, input_shape)

    def constant(self, value, kind=FLOAT32):
        if isinstance(value, Tensor):
            return value
        data = np.atleast_1d(np.asarray(value, "<i4" if kind == INT32 else "<f4"))
        return Tensor(self, data.shape, kind, data)

    def serialize(self, output):
        """The bytes of a model that computes `output`, and nothing that it does not need."""
        needed, operations = {output}, []
        for operation in reversed(self.operations):
            _, inputs, outputs, _ = operation
            if needed.intersection(outputs):
                needed.update(inputs)
                operations.append(operation)
        return _ModelWriter().model(self.input, output, operations[::-1])


class _ModelWriter:
    """The flat buffer's tables, written by slot number as TensorFlow Lite's schema has them."""

    def __init__(self):
        self.builder = flatbuffers.Builder(1 << 20)
        self.numbers = {}  # Of the tensors.
        self.contents = {b"": 0}  # Equal constants share a buffer.

    def model(self, source, output, operations):
        operators = self.tables([self.operator(*operation) for operation in operations])
        ends = [self.tensor_numbers([source]), self.tensor_numbers([output])]
        tensors = self.tables([self.tensor(tensor) for tensor in self.numbers])
        subgraph = self.table(offsets=enumerate([tensors, *ends, operators]))
        codes = [self.table([("Int8", 0, code), ("Int32", 2, version), ("Int32", 3, code)])
                 for code, version, _ in OPERATORS.values()]
        buffers = [self.buffer(content) for content in self.contents]
        root = self.table([("Uint32", 0, 3)], [(1, self.tables(codes)),
                                               (2, self.tables([subgraph])),
                                               (4, self.tables(buffers))])
        self.builder.Finish(root, b"TFL3")
        return bytes(self.builder.Output())

    def operator(self, name, inputs, outputs, options):
        options_type = OPERATORS[name][2]
        offsets = [(1, self.tensor_numbers(inputs)), (2, self.tensor_numbers(outputs))]
        if options_type:
            offsets.append((4, self.table(options)))
        return self.table([("Uint32", 0, list(OPERATORS).index(name)), ("Uint8", 3, options_type)],
                          offsets)

    def tensor(self, tensor):
        content = b"" if tensor.data is None else tensor.data.tobytes()
        buffer = self.contents.setdefault(content, len(self.contents))
        return self.table([("Int8", 1, tensor.kind), ("Uint32", 2, buffer)],
                          [(0, self.integers(tensor.shape))])

    def buffer(self, content):
        if not content:
            return self.table()
        self.builder.Prep(16, len(content))
        return self.table(offsets=[(0, self.builder.CreateByteVector(content))])

    def tensor_numbers(self, tensors):
        return self.integers([self.numbers.setdefault(t, len(self.numbers)) for t in tensors])

    def integers(self, values):
        return self.builder.CreateNumpyVector(np.array(values, "<i4"))

    def tables(self, offsets):
        self.builder.StartVector(4, len(offsets), 4)
        for offset in reversed(offsets):
            self.builder.PrependUOffsetTRelative(offset)
        return self.builder.EndVector()

    def table(self, scalars=(), offsets=()):
        self.builder.StartObject(5)
        for kind, slot, value in scalars:
            getattr(self.builder, f"Prepend{kind}Slot")(slot, value, 0)
        for slot, offset in offsets:
            self.builder.PrependUOffsetTRelativeSlot(slot, offset, 0)
        return self.builder.EndObject()
